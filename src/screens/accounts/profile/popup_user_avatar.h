/*
 * Declares the picker for avatars and frames, which keeps one page for each kind and a tab that
 * tells which page the clicks act on. The checks for new items are static, so that other screens
 * can ask for their dots without having the popup.
 */
#pragma once

#include "engine/render/sprite_frame.h"
#include "ui/frame/popup.h"

class ItemAvatar;
class LanguageText;

/// Picks the player's avatar and frame. Nothing is kept until it is saved.
class PopupUserAvatar : public Popup {
public:
    static bool IsHasNewAvatar();
    static bool IsHasNewFrame();
    static bool IsHasNew() { return IsHasNewAvatar() || IsHasNewFrame(); }

    void Describe(Fields& fields) override;
    void Wake() override;
    void Setup(std::function<void()> onExit);

private:
    // The values index `pages` and the table of kinds. `TabCount` is only the size of the array.
    enum Tab { Avatars, Frames, TabCount };

    struct Page {
        void Describe(Fields& fields) { fields("list", list)("tabOn", tabOn)("dot", dot); }

        Ref<Node> list;
        Ref<Node> tabOn;
        Ref<Node> dot;
        // In the order of the game data, as the selected row is found by its position.
        std::vector<Ref<ItemAvatar>> items;
        int current = 0;  // the id being chosen
    };

    void AddItem(Tab kind, int id, const SpriteFrame* picture);
    void OnClickTab(int index);
    void OnClickItem(ItemAvatar& item);
    void UpdateFrame();
    void RefreshItems();
    void OnCheckFocusTab();
    void OnSaveSelect();

    std::array<Page, TabCount> pages;
    Ref<ItemAvatar> itemTemplate;
    Ref<LanguageText> header;
    Ref<Node> parentPreview;

    int tab = Avatars;
};
