/*
 * Plays the game from outside by queuing input and advancing the runtime. All stepping goes
 * through Frame, which refuses once the frame limit or a quit is reached, so longer operations can
 * end early. Gestures queue an event and then run a frame for the game to take it in. Work that
 * needs the UI or drawing layer goes through DriverHooks, which may be unset: commands then fail
 * with a message, while the button list is empty.
 */
#include "engine/runtime/Driver.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/runtime/DriverHooks.h"
#include "engine/runtime/StateHash.h"

#include <cmath>
#include <sstream>

namespace engine {

bool Driver::Frame() {
    if (limitReached() || Application::quitRequested())
        return false;
    Runtime::Step(frameSeconds_);
    ++framesRun_;
    return true;
}

// Frame sits in the loop condition, so a refused frame ends the loop; a zero or negative count
// runs nothing.
void Driver::StepFrames(int frames) {
    for (int i = 0; i < frames && Frame(); ++i) {
    }
}

void Driver::RunSeconds(double seconds) {
    // Part frames round up, so 0.11 s at 1/60 s a frame runs 7. The small subtraction absorbs
    // division error: 0.1 s can come out just above 6 and would otherwise run a seventh frame.
    StepFrames(static_cast<int>(std::ceil(seconds / frameSeconds_ - 1e-9)));
}

// The predicate is tested before each frame and once more after the last, so a maxFrames of 0
// still tests it once. When no further frame may run, its value at that moment is the answer.
bool Driver::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        if (!Frame())
            return predicate();
    }
    return predicate();
}

GameObject* Driver::Find(std::string_view path, std::string* error) const {
    return FindByPath(path, error);
}

DriverResult Driver::Tap(std::string_view path) {
    std::string error;
    GameObject* go = Find(path, &error);
    if (!go)
        return DriverResult::Fail(error);
    if (!DriverHooks::screenPointOf)
        return DriverResult::Fail("cannot tap '" + std::string(path) + "': no UI layer is running");
    // This hook is optional: without it the tap goes ahead unchecked, whereas the screen point
    // above is required.
    if (DriverHooks::whyNotTappable) {
        std::string why = DriverHooks::whyNotTappable(*go);
        if (!why.empty())
            return DriverResult::Fail("cannot tap '" + std::string(path) + "': " + why);
    }
    auto point = DriverHooks::screenPointOf(*go);
    if (!point)
        return DriverResult::Fail("cannot tap '" + std::string(path) + "': it has no place on screen");
    // The move comes first so the pointer is over the object when pressed. The release waits until
    // after a frame, giving the game a step with the pointer down.
    Input::QueuePointerMove(*point);
    Input::QueuePointerDown(*point);
    Frame();
    Input::QueuePointerUp(*point);
    Frame();
    return {};
}

DriverResult Driver::Drag(Vector2 from, Vector2 to, double seconds) {
    // At least one step, so a drag of 0 seconds still reaches `to`. With 0.25 s frames, a 1 s drag
    // moves at 25, 50, 75 and 100 percent of the way, and takes 6 frames with press and release.
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / frameSeconds_)));
    Input::QueuePointerMove(from);
    Input::QueuePointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        Input::QueuePointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    Input::QueuePointerUp(to);
    Frame();
    return {};
}

void Driver::Back() {
    Input::QueueKey(KeyCode::Escape, true);
    Frame();
    Input::QueueKey(KeyCode::Escape, false);
    Frame();
}

DriverResult Driver::Screenshot(const std::string& file) {
    if (!DriverHooks::screenshot)
        return DriverResult::Fail("cannot take a screenshot: no drawing layer is running");
    if (!DriverHooks::screenshot(file))
        return DriverResult::Fail("cannot write the screenshot " + file);
    return {};
}

namespace {

// An inactive object hides its whole subtree. Components with nothing to report add no brackets.
// Roots start at depth 1, which indents them two spaces under their scene's line.
void DumpObject(const GameObject& go, int depth, std::ostringstream& out) {
    if (!go.activeInHierarchy())
        return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << go.name();
    for (const auto& c : go.components()) {
        std::string info = c->DumpInfo();
        if (!info.empty())
            out << " [" << info << "]";
    }
    out << '\n';
    for (Transform* child : go.transform().children())
        DumpObject(child->gameObject(), depth + 1, out);
}

} // namespace

std::string Driver::Dump() const {
    std::ostringstream out;
    for (Scene* scene : SceneManager::loadedScenes()) {
        out << "scene " << scene->name() << '\n';
        for (GameObject* root : scene->GetRootGameObjects())
            DumpObject(*root, 1, out);
    }
    return out.str();
}

DriverResult Driver::DumpToFile(const std::string& file) const {
    if (!WriteFileAtomic(file, Dump()))
        return DriverResult::Fail("cannot write the dump " + file);
    return {};
}

std::string Driver::Buttons() const {
    std::ostringstream out;
    if (!DriverHooks::clickables || !DriverHooks::screenPointOf || !DriverHooks::whyNotTappable)
        return out.str();
    for (GameObject* go : DriverHooks::clickables()) {
        if (!DriverHooks::whyNotTappable(*go).empty())
            continue;
        // The hook's y runs up from the bottom while the listing counts down from the top: with a
        // height of 720, y = 700 is written as 20.
        if (auto point = DriverHooks::screenPointOf(*go))
            out << std::lround(point->x) << ' ' << std::lround(static_cast<float>(Screen::height) - point->y)
                << ' ' << go->HierarchyPath() << '\n';
    }
    return out.str();
}

DriverResult Driver::ButtonsToFile(const std::string& file) const {
    if (!WriteFileAtomic(file, Buttons()))
        return DriverResult::Fail("cannot write the buttons " + file);
    return {};
}

DriverResult Driver::HashToFile(const std::string& file) const {
    if (!WriteFileAtomic(file, StateHash::Text()))
        return DriverResult::Fail("cannot write the hash " + file);
    return {};
}

} // namespace engine
