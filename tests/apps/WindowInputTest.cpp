/*
 * Feeds hand-built SDL events to WindowInput and checks what the game receives and which outcome
 * comes back. Touches and back keys are read as text after a frame has run, while background
 * changes are read from the shared director straight away. Small helpers build each kind of event,
 * so the tests read as sequences of user actions.
 */
#include "WindowInput.h"

#include "InputRecorder.h"

namespace velkcat {
namespace {

class WindowInputTest : public InputTest {
protected:
    // A window showing the game at half size: 2 game pixels a point, y flipped.
    WindowInput input{{[](float x, float y) { return eng::Vec2(x * 2, 1024 - y * 2); },
                       [](float x, float y) { return eng::Vec2(x * 768, (1 - y) * 1024); }}};

    WindowInput::Outcome send(SDL_Event e) { return input.handle(e); }
    WindowInput::Outcome mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        // SDL_Event is a union, so the fields filled in must be those of the member that matches
        // type.
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = button, e.button.which = which;
        }
        return send(e);
    }
    WindowInput::Outcome finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        // Finger positions are fractions of the window from 0 to 1, unlike the mouse's points, so
        // they go through the second conversion: (0.25, 0.5) becomes 192,512.
        e.tfinger.fingerId = id, e.tfinger.x = x, e.tfinger.y = y;
        return send(e);
    }
    WindowInput::Outcome key(Uint32 type, SDL_Scancode code, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        e.key.keysym.sym = SDL_GetKeyFromScancode(code);
        e.key.repeat = static_cast<Uint8>(repeat);
        return send(e);
    }
    WindowInput::Outcome window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return send(e);
    }
    std::string heardText() {
        // Runs one frame so that the input sent so far is delivered before it is read. Clearing
        // heard afterwards lets each case in a loop start empty.
        frames(1);
        std::string out;
        for (auto& h : heard) {
            std::ostringstream line;
            line << h.what << " #" << h.id << " " << h.at.x << "," << h.at.y << "\n";
            out += line.str();
        }
        heard.clear();
        return out;
    }
};

TEST_F(WindowInputTest, TheLeftMouseButtonIsTouchZeroInGamePixels) {
    mouse(SDL_MOUSEMOTION, 5, 5);  // no button down: not a touch
    // x doubles to 200 and y becomes 1024 - 2 * 200 = 624, as y runs upwards in the game.
    mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    mouse(SDL_MOUSEMOTION, 110, 210);
    mouse(SDL_MOUSEBUTTONUP, 120, 220);
    mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT);
    // SDL can send a mouse event for a touch too, marked with this id; taking it as well would
    // count the same finger twice.
    mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // a finger's copy
    EXPECT_EQ(heardText(), "down #0 200,624\nmove #0 220,604\nup #0 240,584\n");
}

TEST_F(WindowInputTest, FingersGetSmallIdsOfTheirOwn) {
    finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f);  // never went down: ignored
    // Larger than 32 bits, so an id cut to an int would not survive. Finger numbers start at 1
    // because 0 belongs to the mouse.
    finger(SDL_FINGERDOWN, 9000000001, 0.25f, 0.5f);
    finger(SDL_FINGERDOWN, 42, 0.5f, 0.25f);
    finger(SDL_FINGERUP, 9000000001, 0.25f, 0.5f);
    // Id 1 was freed by the line above, while finger 42 keeps id 2 and still moves under it.
    finger(SDL_FINGERDOWN, 7, 1, 1);  // takes the freed id
    finger(SDL_FINGERMOTION, 42, 0.5f, 0);
    EXPECT_EQ(heardText(),
              "down #1 192,512\ndown #2 384,768\nup #1 192,512\ndown #1 768,0\nmove #2 384,1024\n");
}

TEST_F(WindowInputTest, EscAndTheAndroidBackKeyAreTheBackKey) {
    struct Case {
        SDL_Scancode code;
        int repeat;
        std::string heard;
    };
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, 0, "back down #0 0,0\nback up #0 0,0\n"},
        {SDL_SCANCODE_AC_BACK, 0, "back down #0 0,0\nback up #0 0,0\n"},
        {SDL_SCANCODE_ESCAPE, 1, "back up #0 0,0\n"},  // auto-repeat presses are dropped
        {SDL_SCANCODE_A, 0, ""},
    };
    for (auto& c : cases) {
        // A repeated press is dropped but its release is not, so the third case hears "back up"
        // alone.
        key(SDL_KEYDOWN, c.code, c.repeat);
        key(SDL_KEYUP, c.code);
        EXPECT_EQ(heardText(), c.heard) << SDL_GetScancodeName(c.code);
    }
}

TEST_F(WindowInputTest, MinimisingAndTheAppEventsMoveTheGameToTheBackground) {
    // The director is a shared instance, so the test leaves it in the foreground again for
    // whatever runs next.
    auto& director = eng::Director::instance();
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(director.isInBackground());
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(director.isInBackground());
    // The braces set the union's first member, type, which is what identifies these events.
    send(SDL_Event{SDL_APP_WILLENTERBACKGROUND});
    EXPECT_TRUE(director.isInBackground());
    send(SDL_Event{SDL_APP_DIDENTERFOREGROUND});
    EXPECT_FALSE(director.isInBackground());

    // Close and quit are returned as an outcome, leaving it to the caller to end the run.
    EXPECT_EQ(window(SDL_WINDOWEVENT_CLOSE), WindowInput::Outcome::Quit);
    EXPECT_EQ(send(SDL_Event{SDL_QUIT}), WindowInput::Outcome::Quit);
    EXPECT_EQ(window(SDL_WINDOWEVENT_MOVED), WindowInput::Outcome::Ignored);
}

}  // namespace
}  // namespace velkcat
