/*
 * Emits particles, moves them, finds what they hit and draws them. `Animate` is the step of a
 * frame: `Simulate` moves and retires the old particles and lets `EmitDue` add new ones, then
 * `Collide` tests them; `Draw` changes nothing. `Begin` resets the state of emission, which
 * `EmitDue` carries from one step to the next. Local particles are kept in the node's space and
 * others in the world's, which decides the transforms in `Spawn`, `Collide` and `Draw`.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/physics/physics.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float prewarmStep = 0.1f;
constexpr float fullCircle = 360;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("autoPlay", autoPlay)("delay", delay)("burst", burst)("repeat", repeat)("rate", rate);
    fields("rateOverDistance", rateOverDistance)("duration", duration)("prewarm", prewarm);
    fields("maxParticles", maxParticles)("realTime", clock.realTime);
    fields("radius", radius)("box", box)("heading", heading)("spread", spread)("local", local);
    fields("lifetime", lifetime)("speed", speed)("speedOverLife", speedOverLife);
    fields("gravity", gravity)("drag", drag)("angle", angle)("spin", spin);
    fields("sprite", sprite)("sprites", sprites)("size", size)("sizeOverLife", sizeOverLife);
    fields("aspect", aspect)("align", align)("stretch", stretch);
    fields("color", color)("color2", color2)("colorOverLife", colorOverLife);
    fields("collidesWith", collidesWith)("collisionSize", collisionSize)("pierce", pierce);
    fields("Play", &ParticleSystem::Play)("Stop", &ParticleSystem::Stop);
    fields("Burst", &ParticleSystem::Emit);
    material.Describe(fields);
}

void ParticleSystem::OnEnable() {
    clock.Locate(*node);
    if (autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    isEmitting = false;
    particles.clear();
}

void ParticleSystem::Play() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->Begin();
}

// Particles already in flight live out their time. `Clear` is the reverse: it removes them but
// lets emission go on.
void ParticleSystem::Stop() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : node->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (; count > 0; --count) Spawn();
}

// Nothing is emitted before the next `Animate`, so the node may still be placed after this.
void ParticleSystem::Begin() {
    isEmitting = true;
    // The delay is counted as negative time: with a delay of 0.5, `EmitDue` emits nothing until
    // `elapsed` has climbed from -0.5 to 0.
    elapsed = -delay;
    nextBurst = 0;
    owed = 0;
    // Empty marks a fresh start. `Animate` takes it as the sign to prewarm, and `EmitDue` counts
    // no distance for the jump to a new place.
    lastPosition.reset();
}

void ParticleSystem::Animate() {
    const float delta = clock.Delta();
    if (IsFinished() || delta == 0) return;
    // The first step fills `lastPosition`, so this happens once after each `Begin`. A longest
    // lifetime of 2 takes about 20 steps of 0.1, none of them tested for collisions.
    if (prewarm && isEmitting && !lastPosition) {
        for (float run = 0; run < lifetime.max; run += prewarmStep) Simulate(prewarmStep);
    }
    Simulate(delta);
    if (!collidesWith.IsEmpty()) Collide(delta);
}

void ParticleSystem::Simulate(float delta) {
    if (!particles.empty()) {
        const Vec2 pull = gravity * (UnitScale() * delta);
        // An exponential slows a particle by the same share over a second whatever the frame rate;
        // a plain `1 - drag * delta` would not, and could turn negative.
        const float kept = drag == 0 ? 1 : std::exp(-drag * delta);
        for (Particle& particle : particles) {
            particle.velocity = particle.velocity * kept + pull;
            particle.position += StepOf(particle, delta);
            particle.age += delta;
        }
        // Spent particles go before new ones are emitted, so that their places count as free under
        // `maxParticles`.
        std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; });
    }
    // Emitting comes last because `Spawn` already moves a new particle by its own age; the loop
    // above would move it twice.
    if (isEmitting) EmitDue(delta);
}

void ParticleSystem::EmitDue(float delta) {
    const Vec2 here = node->Position();
    // Taken even during the delay, so distance covered while waiting earns no particles later.
    const Vec2 travelled = here - std::exchange(lastPosition, here).value_or(here);
    elapsed += delta;
    if (elapsed < 0) return;

    if (nextBurst && elapsed >= *nextBurst) {
        Emit(burst);
        // Counts on from when the burst was due, not from now, so late frames don't shift the
        // rhythm. Without `repeat` there is no further burst.
        nextBurst = repeat > 0 ? std::optional(*nextBurst + repeat) : std::nullopt;
    }
    // Spread over the frame, or a fast emitter would leave clumps.
    const float earned = rate * delta + rateOverDistance * travelled.Length();
    // The fraction left over waits for the next step: a rate of 10 with steps of 0.05 earns 0.5
    // each, so a particle comes every second step. The cap keeps a long step or a sudden leap of
    // the node from piling up a debt.
    for (owed = std::min(owed + earned, static_cast<float>(maxParticles)); owed >= 1; --owed) {
        // How far back in the step the particle was due. When 3 are earned and 3 owed, the shares
        // are 2/3, 1/3 and 0. `earned` is not 0 here, as the loop leaves less than 1 owed.
        const float back = Clamp01((owed - 1) / earned);
        Spawn(-travelled * back, delta * back);
    }
    // One of no particles is over too, or an effect that leaves a layer out would never end.
    const bool isSingleBurst = !nextBurst && rate <= 0 && rateOverDistance <= 0;
    // A duration of 0 sets no limit.
    if (isSingleBurst || (duration > 0 && elapsed >= duration)) isEmitting = false;
}

// The geometric mean of the two axes, so a scale of (4, 1) counts as 2. Local particles get 1,
// since the node's transform scales them when they are drawn.
float ParticleSystem::UnitScale() const {
    const Vec2 scale = node->Scale();
    return IsLocal() ? 1 : std::sqrt(std::abs(scale.x * scale.y));
}

void ParticleSystem::Spawn(Vec2 worldOffset, float age) {
    if (Count() >= maxParticles) return;
    // Particles that can collide draw from `gameRandom`, as their hits reach listeners. The rest
    // leave its sequence untouched.
    Particle particle = NewParticle(collidesWith.IsEmpty() ? cosmeticRandom : gameRandom);
    if (particle.lifetime <= 0) return;
    if (!IsLocal()) {
        particle.position = node->ToWorld().Point(particle.position) + worldOffset;
        particle.velocity = node->ToWorld().Vector(particle.velocity);
        particle.size *= UnitScale();
        // An aligned particle takes its angle from its velocity, which has just been turned with
        // the node; adding the node's angle would turn it twice.
        if (!align) particle.angle += node->Angle();
    }
    particle.position += StepOf(particle, age);
    particle.age = age;
    particles.push_back(particle);
}

ParticleSystem::Particle ParticleSystem::NewParticle(RandomSource& random) const {
    // `spread` is the full width of the fan: 60 gives up to 30 to either side.
    const Vec2 direction = HeadingVector(heading + random.Range(-spread, spread) / 2);
    // With a full spread a particle starts on the side it flies towards, so a burst opens
    // outwards. A narrower fan starts anywhere round the node.
    const Vec2 outwards =
        spread >= fullCircle ? direction : Direction(random.Range(0.f, fullCircle));
    const Vec2 inBox = box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
    return {.position = outwards * radius.Draw(random) + inBox,
            .velocity = direction * speed.Draw(random),
            .lifetime = lifetime.Draw(random),
            .size = size.Draw(random),
            .angle = angle.Draw(random),
            .spin = spin.Draw(random),
            .color = color2 ? Lerp(color, *color2, random.Value()) : color,
            .sprite = sprites.empty() ? sprite : random.Pick(sprites)};
}

// The curve scales the distance covered and leaves `velocity` as it is, so drag and gravity work
// on the unscaled value.
Vec2 ParticleSystem::StepOf(const Particle& particle, float delta) const {
    return particle.velocity * (speedOverLife.At(particle.Progress(), 1) * delta);
}

float ParticleSystem::WidthOf(const Particle& particle) const {
    return particle.size * sizeOverLife.At(particle.Progress(), 1);
}

// Listeners may hide this system or pool what was hit, so all hits are found before any is told.
void ParticleSystem::Collide(float delta) {
    const Affine toWorld = IsLocal() ? node->ToWorld() : Affine{};
    std::vector<std::pair<Ref<Collider>, Vec2>> hits;
    for (Particle& particle : particles) {
        const Vec2 center = toWorld.Point(particle.position);
        // A particle born during this frame has travelled for just its age. Using the whole
        // `delta` would sweep a stretch behind where it began.
        const Vec2 step = toWorld.Vector(StepOf(particle, std::min(delta, particle.age)));
        // `collisionSize` is a share of the width, halved for a radius: a width of 0.4 and a share
        // of 0.5 reach 0.1, times the length of the node's x axis if local.
        const float reach = WidthOf(particle) * collisionSize / 2 * toWorld.xAxis.Length();
        const Physics::Colliders near = Physics::OverlapCircle(center, reach, collidesWith);
        Ref<Collider> other = near.empty() ? Ref<Collider>() : near.front();
        // A particle that moves further than its reach may have leapt over a thin collider, so the
        // path since the last frame is cast as well.
        if (!other && step.Length() > reach) {
            other = Physics::Cast(center - step, center, collidesWith).collider;
        }
        // A piercing particle thus reports a collider once, not in each frame it spends inside.
        // `lastHit` stays when nothing is touched, so coming back to the same collider is not
        // reported until another was hit in between.
        if (!other || std::exchange(particle.lastHit, other.Identity()) == other.Identity())
            continue;
        hits.emplace_back(other, other->ClosestPoint(center));
        // Spent, but left in the list for the next `Simulate` to remove, as erasing here would
        // upset the loop.
        if (!pierce) particle.age = particle.lifetime;
    }
    for (const auto& [other, point] : hits) {
        // Asked again before each call, because an earlier listener may have ended either one.
        if (IsLive() && other->IsLive()) onCollision(*other, point);
    }
}

void ParticleSystem::Draw(Painter& painter) {
    if (!IsLocal()) painter.SetTransform({});
    painter.SetMaterial(material);
    for (const Particle& particle : particles) DrawParticle(painter, particle);
}

void ParticleSystem::DrawParticle(Painter& painter, const Particle& particle) const {
    const Vec2 picture = particle.sprite ? particle.sprite->Size() : Vec2{1, 1};
    const float width = WidthOf(particle);
    // Keeps the picture's proportions, then adds the distance flown in `stretch` seconds. A 64 by
    // 32 sprite 1 wide is 0.5 high; at a speed of 10 and a stretch of 0.05 it gains another 0.5,
    // if the speed curve stands at 1.
    const float height =
        width * aspect * picture.y / picture.x + StepOf(particle, stretch).Length();
    const float facing = align ? HeadingOf(particle.velocity) : 0;
    // The spin is worked out from the age, so no running angle has to be stored or updated.
    const Vec2 turn = Direction(facing + particle.angle + particle.spin * particle.age);
    const Vec2 right = turn * (width / 2);
    const Vec2 up = Vec2{-turn.y, turn.x} * (height / 2);
    const Vec2 center = particle.position;
    const Color tint = particle.color * colorOverLife.At(particle.Progress(), Colors::white);
    painter.DrawQuad(particle.sprite ? particle.sprite->texture : Texture::White(),
                     {{{center - right - up, {0, 0}, tint},
                       {center + right - up, {1, 0}, tint},
                       {center + right + up, {1, 1}, tint},
                       {center - right + up, {0, 1}, tint}}});
}
