#pragma once

#include <memory>

struct SceneLoad;

/// Each is the template of that name in "Scenes".
enum class Scene { Logon, Menu, Play };

/// Every change of scene goes through here: it happens behind the cover, with game time stopped.
/// Fade the cover in first (`LoadingManager::CloseScene`) and load from its callback.
namespace ScenesManager {

/// During a load one request can wait; a later one takes its place. A request for the scene that
/// is loading or waiting is ignored.
void LoadScene(Scene scene);
/// Does nothing during a load.
void ReloadScene();
/// Starts a load that is only tracked: the cover, the time scale and the moment of activation are
/// the caller's.
std::shared_ptr<SceneLoad> LoadSceneAsync(Scene scene);

/// Still true while the new scene wakes and starts.
bool IsLoading();
bool HasPendingLoad();
/// On the clock of `Time::RealNow`; -1 before the first load.
float LastLoadFinishedRealtime();

/// A load that spans a pause reports no duration.
void NotifyAppPaused();
void ResetRunnerState();

}  // namespace ScenesManager
