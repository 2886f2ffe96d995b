/*
 * Plays the opening story as a chain of routines: the story waits for a scene, the scene for its
 * animations in turn, and an animation for its running time or a tap that sets the skip flag. A
 * second routine, started beside it, brings in the skip button after a pause. The last scene and
 * the skip button both end in EndStoryNow. The subtitle counter runs on from scene to scene, so
 * the lines are numbered through the whole story.
 */
#include "screens/flow/run/story/test_next_animation.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(TestNextAnimation);

namespace {

constexpr float skipButtonDelay = 1;
constexpr char storyLineKey[] = "txt_story_{0}";
// The animations of a later scene that bring an effect with them.
constexpr size_t explosionAnimation = 0;
constexpr size_t galaxyAnimation = 2;

}  // namespace

void TestNextAnimation::Describe(Fields& fields) {
    fields("skeletonGraphics", skeletonGraphics)("sceneMusic", sceneMusic);
    fields("allScene1Animations", allScene1Animations)("allScene2Animations", allScene2Animations);
    fields("btnSkipStory", btnSkipStory)("fxGalaxy", fxGalaxy);
    fields("fxExploision", fxExploision)("fxExploisionTemplate", fxExploisionTemplate);
    fields("textStory", textStory)("parentStoryText", parentStoryText);
    fields("storyTextGap", storyTextGap)("storyTextMinBottom", storyTextMinBottom);
    fields("OnClickNext", &TestNextAnimation::OnClickNext);
    fields("OnClickSkipStory", &TestNextAnimation::OnClickSkipStory);
}

void TestNextAnimation::Start() {
    GameAnalyser::LogUiClick("story_start");
    Run(IEOfferSkip());
    Run(IEStory());
}

Routine TestNextAnimation::IEOfferSkip() {
    co_await RealSeconds(skipButtonDelay);
    btnSkipStory->SetActive(true);
}

void TestNextAnimation::OnClickSkipStory() {
    GameAnalyser::LogUiClick("skip_story");
    EndStoryNow();
}

// Reached by watching to the end as well as by skipping, so the funnel step counts both.
void TestNextAnimation::EndStoryNow() {
    isContinue = true;
    GameAnalyser::LogFunnelStep(2, "story_done");
    node->SetActive(false);
}

Routine TestNextAnimation::IEStory() {
    for (size_t scene = 0; scene < skeletonGraphics.size(); ++scene) co_await IEScene(scene);
    EndStoryNow();
}

// While the music is played here, sceneMusic needs an entry for each skeleton, because at() throws
// past its end.
Routine TestNextAnimation::IEScene(size_t scene) {
    // Told a second time, the story lies over a run that already plays its own music.
    if (!isContinue) Oru::AudioManager::PlayMusic(sceneMusic.at(scene));
    const Ref<Skeleton> view = skeletonGraphics[scene];
    const auto& animations = scene == 0 ? allScene1Animations : allScene2Animations;
    view->node->SetActive(true);
    for (size_t index = 0; index < animations.size(); ++index) {
        const bool explodes = scene > 0 && index == explosionAnimation;
        // Set anew for each animation, so the node that index 0 of a later scene turned on goes
        // off again at index 1.
        fxExploision->SetActive(explodes);
        // Not awaited, so the explosions spread while the animation plays.
        if (explodes) Run(IEExplosions());
        if (scene > 0 && index == galaxyAnimation) fxGalaxy->SetActive(true);
        co_await IEAnimation(view, animations[index]);
    }
    view->node->SetActive(false);
}

// Both parameters are taken by value, so the coroutine keeps its own copies across its waits.
Routine TestNextAnimation::IEAnimation(Ref<Skeleton> view, std::string name) {
    if (!view->HasAnimation(name)) {
        Log::Warning("Story: khong co animation '{}' trong skeleton, bo qua canh nay.", name);
        co_return;
    }
    // Drops a tap left from the animation before, which would otherwise cut this one short. With
    // isOnStory cleared the flag starts out set, and the wait below ends at once.
    skip = !isOnStory;
    view->Play(name);
    const float end = Time::RealNow() + view->Duration(name);
    co_await EndOfFrame();  // the subtitle goes by the first pose
    ShowStoryLine(++line, *view);
    co_await Until([this, end] { return skip || Time::RealNow() >= end; });
}

// Eight steps of about 31 ms climb the box from bottom to top. In a box 800 high they aim at 0,
// 100 and so on up to 700, each explosion up to 50 off.
Routine TestNextAnimation::IEExplosions() {
    constexpr int steps = 8;
    constexpr float duration = 0.25f;
    constexpr float scatter = 50;
    const Vec2 size = Box::Of(*fxExploision).Size();
    for (int step = 0; step < steps; ++step) {
        for (int count = cosmeticRandom.Range(1, 3); count > 0; --count) {
            const Ref<Node> explosion = fxExploisionTemplate->CloneInactive(fxExploision);
            explosion->SetLocalPosition(
                {cosmeticRandom.Range(scatter, size.x - scatter),
                 size.y * step / steps + cosmeticRandom.Range(-scatter, scatter)});
            explosion->SetLocalScale(cosmeticRandom.Range(2.f, 5.f));
            explosion->SetActive(true);
        }
        co_await RealSeconds(duration / steps);
    }
}

// A result that is empty or equal to the key counts as no subtitle, and the panel stays hidden.
// The text is set before placing, which reads the panel's height.
void TestNextAnimation::ShowStoryLine(int order, Skeleton& view) {
    const std::string key = Format(storyLineKey, order);
    const std::string text = language::LanguageManager::GetText(key);
    parentStoryText->SetActive(false);
    if (text.empty() || text == key) return;
    textStory->SetText(text);
    PlaceStoryLineUnder(view);
    parentStoryText->SetActive(true);
}

void TestNextAnimation::PlaceStoryLineUnder(Skeleton& view) {
    // A view hangs from the middle of the screen, and the subtitle from its lower edge.
    const float viewBottom = Box::Of(*node).Size().y / 2 + view.Bounds().min.y;
    // With a node 1920 high, a view reaching down to -500, a gap of 32 and a panel 100 high, this
    // is 960 - 500 - 32 - 100 = 328. A view reaching down to -900 gives -72, and the minimum takes
    // over.
    const float y = viewBottom - storyTextGap - Box::Of(*parentStoryText).Size().y;
    parentStoryText->SetLocalPosition(
        {parentStoryText->LocalPosition().x, std::max(y, storyTextMinBottom)});
}
