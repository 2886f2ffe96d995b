#pragma once

#include <string_view>

/// Marks how far a launch gets on its way to the first fight. The last step reached is stored, so
/// the next launch can report where this one died.
namespace BootTimeline {

/// Since the process started.
int Ms();

/// Before the first scene loads.
void MarkEngineReady();
/// After the first scene has loaded.
void MarkScene0();
/// "2_logon", "3_scene_req", "3b_menu", "4_play" or "4b_story_rescue".
void Step(std::string_view step);
/// A fight begins.
void MarkDone();

/// Once a process, and once more if the save is wiped.
void CountOpenOnce(bool saveNow = true);

}  // namespace BootTimeline
