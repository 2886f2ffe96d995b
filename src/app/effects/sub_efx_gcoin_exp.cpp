/*
 * Chooses the sprite and the target counter for a gold or ruby burst and hands them to
 * `BonusEffect`. The component merely supplies the references: the static calls reach them through
 * one file-wide reference, which `Wake` sets, so a call with no live component ends after
 * switching the seed on.
 */
#include "app/effects/sub_efx_gcoin_exp.h"

#include "engine/render/sprite_frame.h"
#include "ui/frame/bonus_effect.h"

REGISTER_COMPONENT(Sub_EfxGcoinExp);

namespace {

// Allocated and never freed, so its destructor does not run at program exit.
auto& instance = *new Ref<Sub_EfxGcoinExp>;

}  // namespace

void Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp type, const Ref<Node>& traStart,
                                       const Ref<Node>& traEnd, float objScale, int number) {
    BE::BonusEffect::SetSeedActiveStatic(true);
    if (!instance) return;
    const bool isRuby = type == TypeEfxGcoinExp::Ruby;
    // Serves as the target only when `traEnd` is empty.
    const Ref<Node>& counter = isRuby ? instance->traPosRuby : instance->traPosGold;
    BE::BonusEffect::ShowStatic(
        traStart, traEnd ? traEnd : counter, isRuby ? instance->sprRuby : instance->sprGold, [] {},
        objScale, number);
}

void Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp type, Vec2 pStart) {
    BE::BonusEffect::SetSeedActiveStatic(true);
    if (!instance) return;
    const bool isRuby = type == TypeEfxGcoinExp::Ruby;
    BE::BonusEffect::ShowStatic(pStart, isRuby ? instance->traPosRuby : instance->traPosGold,
                                isRuby ? instance->sprRuby : instance->sprGold, [] {});
}

void Sub_EfxGcoinExp::SetActiveFx(bool actived) {
    BE::BonusEffect::SetSeedActiveStatic(true);
    BE::BonusEffect::SetSeedActiveStatic(actived);
}

void Sub_EfxGcoinExp::Describe(Fields& fields) {
    fields("sprGold", sprGold)("sprRuby", sprRuby);
    fields("traPosGold", traPosGold)("traPosRuby", traPosRuby);
}

// A later wake replaces the earlier component, whose sprites and counters are then no longer used.
void Sub_EfxGcoinExp::Wake() { instance = this; }
