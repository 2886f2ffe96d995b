#pragma once

#include "engine/behaviour.h"

struct SpriteFrame;

enum class TypeEfxGcoinExp { Gold, Ruby };

/// Sends a burst of gold or rubies flying to their counter, through the scene's `BonusEffect`.
/// The statics act on the component that woke last, and do nothing when it is gone.
class Sub_EfxGcoinExp : public Component {
public:
    /// To the counter of the kind when `traEnd` is empty. A scale or number of -1 is the
    /// effect's own.
    static void CallEffectStatic(TypeEfxGcoinExp type, const Ref<Node>& traStart,
                                 const Ref<Node>& traEnd, float objScale = -1, int number = -1);
    static void CallEffectStatic(TypeEfxGcoinExp type, Vec2 pStart);
    static void SetActiveFx(bool actived);

    void Describe(Fields& fields) override;
    void Wake() override;

private:
    const SpriteFrame* sprGold = nullptr;
    const SpriteFrame* sprRuby = nullptr;
    Ref<Node> traPosGold;
    Ref<Node> traPosRuby;
};
