#pragma once

#include "engine/behaviour.h"

/// Joins each chapter of the map to the next by its flowing links, once the pages are laid out.
class MapCreator : public Component {
public:
    void Describe(Fields& fields) override { fields("mapParent", mapParent); }
    void OnEnable() override { Run(LinkChapters()); }

private:
    Routine LinkChapters();

    /// Its children are the chapters, in order.
    Ref<Node> mapParent;
};
