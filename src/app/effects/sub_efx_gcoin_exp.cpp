#include "app/effects/sub_efx_gcoin_exp.h"

#include "engine/render/sprite.h"
#include "ui/frame/bonus_effect.h"

REGISTER_COMPONENT(Sub_EfxGcoinExp);

namespace {

auto& instance = *new Ref<Sub_EfxGcoinExp>;

}  // namespace

void Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp type, const Ref<Node>& traStart,
                                       const Ref<Node>& traEnd, float objScale, int number) {
    if (instance) instance->Burst(type, traStart->Position(), traEnd, objScale, number);
}

void Sub_EfxGcoinExp::CallEffectStatic(TypeEfxGcoinExp type, Vec2 pStart) {
    if (instance) instance->Burst(type, pStart, {}, -1, -1);
}

void Sub_EfxGcoinExp::SetActiveFx(bool actived) {
    if (instance) BE::BonusEffect::SetSeedActiveStatic(actived);
}

void Sub_EfxGcoinExp::Describe(Fields& fields) {
    fields("sprGold", sprGold)("sprRuby", sprRuby);
    fields("traPosGold", traPosGold)("traPosRuby", traPosRuby);
}

void Sub_EfxGcoinExp::Wake() { instance = this; }

void Sub_EfxGcoinExp::Burst(TypeEfxGcoinExp type, Vec2 start, const Ref<Node>& end, float scale,
                            int number) {
    const bool isRuby = type == TypeEfxGcoinExp::Ruby;
    const Ref<Node>& counter = isRuby ? traPosRuby : traPosGold;
    BE::BonusEffect::SetSeedActiveStatic(true);
    BE::BonusEffect::ShowStatic(start, end ? end : counter, isRuby ? sprRuby : sprGold, {}, scale,
                                number);
}
