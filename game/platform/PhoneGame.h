// The game inside a phone app, through the entries an Android GLSurfaceView and its renderer
// call: the one place that both the JNI glue and velkcat --as-phone drive the game through.
//
// Threads. The game thread is the view's render thread, where its GL context is current: start,
// stop, surfaceCreated, surfaceChanged, drawFrame, pause, resume and screenshot belong there,
// one call at a time (the Java view queues pause onto that thread before the thread itself
// pauses, and resume once it runs again). touch, backKey, lowMemory and the reward-video
// callbacks may come from any thread (the activity's UI thread, an ad SDK's): they are queued
// and reach the game at the start of the next drawFrame, in the order they came, so the game
// only ever runs on its one thread.
//
// Lifecycle. surfaceCreated makes the GLES2 renderer in the context that is current; called
// again (the app came back after its context was lost), it forgets every GPU copy of the old
// context without touching it and draws everything again from the pack in the new one.
// surfaceChanged gives the drawable's size: the size the game was started with, or later a new
// one (a rotation). The run keeps the size it started with (the scene is not built again, so
// nothing the child did in it is lost) and is shown whole in the new surface, as large as it
// fits, centred, its shape kept; touches are taken back through the same placement. The game's
// own music state is never changed by going to the background: only the output falls silent.
#pragma once

#include <filesystem>
#include <string>

#include "input/Touch.h"
#include "platform/GameLaunch.h"

namespace velk::phone {

// A fresh run (any run going is ended first). False, with the reason in lastError(), for a size
// that is not usable, an asset root that cannot be read or a pack without the first scene.
bool start(const LaunchOptions& options);
// Ends the run; on a thread without a GL context the renderer is let go without a GL call.
void stop();
bool isRunning();

// A GL context is current on the calling thread; false (lastError) when the renderer cannot be
// made in it. May come before start: the run then draws from its first frame.
bool surfaceCreated();
void surfaceChanged(int width, int height);
// One frame of the real time since the last one (at most a quarter of a second), then drawn.
void drawFrame();
// One frame of exactly `seconds`: a runner that plays the phone at a stepped clock.
void drawFrame(float seconds);
// Draws the current frame and writes it as PNG; false without a surface or when it cannot.
bool screenshot(const std::filesystem::path& path);

// A touch in the view's pixels, from its top-left corner, as Android's MotionEvent gives it.
void touch(eng::TouchPhase phase, int id, float x, float y);
// Where a point of the view (pixels from its top left) lies in the game (pixels, y up), through
// the game's place in the surface; and back.
eng::Vec2 viewToGame(float x, float y);
eng::Vec2 gameToView(eng::Vec2 at);
void backKey();
// The system is short of memory: cached pictures nothing on screen shows are dropped.
void lowMemory();
// The app goes to the background: no frame runs and the sound output falls silent until resume.
void pause();
void resume();
// The host's two reward-video callbacks (a video is ready; a shown one closed). With no game
// running they are dropped.
void rewardVideoReady();
void rewardVideoClosed();

// The last reason start or surfaceCreated failed; empty when the last one worked.
std::string lastError();

}  // namespace velk::phone
