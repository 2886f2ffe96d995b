/*
 * Lets the player try avatars and frames in a preview, and stores the pair on saving. Both kinds
 * share the same code: a table holds how they differ, the pages hold the state of each list, and
 * the tab indexes both. The rows are built once, in `Wake`. `Setup` then loads the saved ids into
 * the pages, and clicks change those until `OnSaveSelect` writes them back.
 */
#include "screens/accounts/profile/popup_user_avatar.h"

#include "app/language/language_text.h"
#include "data/data_common.h"
#include "data/save/data_save_profile.h"
#include "engine/ui/button.h"
#include "screens/accounts/frame_avatar.h"
#include "screens/accounts/player_identity.h"

using namespace DataSaveProfile;

/// One avatar or frame in the picker's lists.
class ItemAvatar : public Component {
public:
    void Describe(Fields& fields) override {
        fields("picture", picture)("lockObject", lockObject)("isNew", isNew)("selected", selected);
    }

    int id = 0;
    Ref<Image> picture;
    Ref<Node> lockObject;
    Ref<Node> isNew;
    Ref<Node> selected;
};

REGISTER_COMPONENT(ItemAvatar, PopupUserAvatar);

namespace {

/// How avatars and frames differ.
struct Kind {
    const char* headerKey;
    Saved<int> chosen;
    // Empty for an id that has not been unlocked.
    Saved<std::string, int> dateUnlocked;
    int freeIds;  // everybody has the ids below this
    bool (*isNew)(int);
    void (*setIsNew)(int, bool);
    int (*indexOf)(int);

    // Free ids need no date. With `freeIds` at 2, avatars 0 and 1 are open from the start, while
    // avatar 2 needs a stored date.
    bool IsUnlocked(int id) const { return id < freeIds || !dateUnlocked(id).empty(); }
};

// Indexed by `Tab`, so the avatars must stay first and the frames second.
constexpr Kind kinds[] = {
    {"txt_header_select_avatar", CurrentAvatar, AvatarDateUnlocked, 2, GetAvatarIsNew,
     SetAvatarIsNew, GetIndexDataAvatar},
    {"txt_header_select_frame", CurrentFrame, FrameDateUnlocked, 1, GetFrameIsNew, SetFrameIsNew,
     GetIndexDataFrame},
};

}  // namespace

// Asks `GetAvatarIsNew` about each entry's id and stops at the first new one. An empty list gives
// false.
bool PopupUserAvatar::IsHasNewAvatar() {
    return std::ranges::any_of(DataCommon::Instance()->dataAvatars, GetAvatarIsNew,
                               &DataAvatar::id);
}

bool PopupUserAvatar::IsHasNewFrame() {
    return std::ranges::any_of(DataCommon::Instance()->dataFrames, GetFrameIsNew, &DataFrame::id);
}

void PopupUserAvatar::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("pages", pages)("itemTemplate", itemTemplate);
    fields("header", header)("parentPreview", parentPreview);
    fields("OnClickTab", &PopupUserAvatar::OnClickTab);
    fields("OnSaveSelect", &PopupUserAvatar::OnSaveSelect);
}

// The rows follow the order of the data, and `RefreshItems` counts on that when it compares
// positions.
void PopupUserAvatar::Wake() {
    const auto common = DataCommon::Instance();
    for (const DataAvatar& entry : common->dataAvatars) AddItem(Avatars, entry.id, entry.avatar);
    for (const DataFrame& entry : common->dataFrames) {
        AddItem(Frames, entry.id, SpriteAt(common->allFrameSprites, entry.id));
    }
}

void PopupUserAvatar::AddItem(Tab kind, int id, const SpriteFrame* picture) {
    const Ref<ItemAvatar> item = Clone(itemTemplate, pages[kind].list);
    item->id = id;
    item->node->name = std::to_string(id);
    item->picture->SetSprite(picture);
    item->node->Get<Button>()->clicked.Set(this, [this, item] { OnClickItem(*item); });
    item->node->SetActive(true);
    pages[kind].items.push_back(item);
}

void PopupUserAvatar::Setup(std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    Show();
    // Starts again from the save, which drops whatever was picked and not saved on an earlier
    // visit. It has to precede the two drawing calls below.
    for (const Tab kind : {Avatars, Frames}) pages[kind].current = kinds[kind].chosen();
    UpdateFrame();
    OnClickTab(Avatars);
}

void PopupUserAvatar::OnClickTab(int index) {
    tab = index;
    header->SetKey(kinds[tab].headerKey);
    for (const Tab kind : {Avatars, Frames}) {
        pages[kind].list->SetActive(kind == tab);
        pages[kind].tabOn->SetActive(kind == tab);
    }
    RefreshItems();
}

void PopupUserAvatar::OnClickItem(ItemAvatar& item) {
    // The new mark goes at once, even for a locked item, and does not wait for the save.
    kinds[tab].setIsNew(item.id, false);
    // A locked item stops at the first test and cannot become the choice. `exchange` returns the
    // former id: with 3 chosen, a click on 5 returns 3 and redraws the preview, while a second
    // click returns 5 and does not.
    if (kinds[tab].IsUnlocked(item.id) && std::exchange(pages[tab].current, item.id) != item.id) {
        UpdateFrame();
    }
    RefreshItems();
}

void PopupUserAvatar::UpdateFrame() {
    FrameAvatar::ShowIn(parentPreview, pages[Avatars].current, pages[Frames].current,
                        PlayerIdentity::RefreshCountry());
}

void PopupUserAvatar::RefreshItems() {
    const Kind& kind = kinds[tab];
    const int selected = kind.indexOf(pages[tab].current);
    for (int index = 0; const auto& item : pages[tab].items) {
        item->lockObject->SetActive(!kind.IsUnlocked(item->id));
        item->isNew->SetActive(kind.isNew(item->id));
        item->selected->SetActive(index++ == selected);
    }
    OnCheckFocusTab();
}

void PopupUserAvatar::OnCheckFocusTab() {
    // The open tab gets no dot, since its items show their own marks.
    pages[Avatars].dot->SetActive(tab != Avatars && IsHasNewAvatar());
    pages[Frames].dot->SetActive(tab != Frames && IsHasNewFrame());
}

void PopupUserAvatar::OnSaveSelect() {
    // Both kinds are saved, whichever tab is open.
    for (const Tab kind : {Avatars, Frames}) kinds[kind].chosen.Set(pages[kind].current);
    OnClickButtonExit();
}
