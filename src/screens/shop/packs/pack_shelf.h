#pragma once

#include <functional>

#include "engine/behaviour.h"

class Pager;

/// The cards of one kind of pack, side by side: a row of the shop, or a page of the sale view.
class PackShelf : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// Lays out a card for each pack on sale, and again after each purchase.
    void Stock();
    bool IsEmpty() const;

    /// A `Stock` found nothing to sell.
    std::function<void()> onSoldOut;

protected:
    /// A shown copy of the card's template, at the end of the row.
    Ref<Node> AddCard(int id);

private:
    virtual void AddCards() = 0;

    Ref<Pager> pager;
    Ref<Node> cardTemplate;
    Ref<Node> btnPrev;
    Ref<Node> btnNext;

    std::vector<Ref<Node>> cards;
};
