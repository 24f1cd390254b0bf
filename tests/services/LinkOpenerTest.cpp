/*
 * Taps on a text label holding one link and checks that the address opens for a tap on the linked
 * words and for no tap beside them. The tap positions are computed from measured text widths, so
 * they rely on the label's font size, alignment and place on the screen.
 */
#include "ServicesFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"

using namespace engine;

namespace {

constexpr const char* kPrivacy = "https://example.com/privacy";

class LinkOpenerTest : public servicestest::ServicesTest {
protected:
    // A label of 600 x 60 centred on the 800 x 600 screen, its text from the left edge (x 100).
    void SetUp() override {
        ServicesTest::SetUp();
        Screen::width = 800;
        Screen::height = 600;
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        Canvas::ForceUpdateCanvases();
        GameObject* go = GameObject::Create("txtPolicy", &root->transform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->SetSizeDelta({600, 60});
        rect->SetPosition({400, 300, 0});
        label = go->AddComponent<Text>();
        label->SetFontSize(30);
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetRaycastTarget(true);
        // The linked words are bold, so their width has to be measured as bold, and the words
        // around them as plain.
        label->SetText(std::string("Read the <link=") + kPrivacy + "><b>privacy policy</b></link> first");
        go->AddComponent<LinkOpener>();
        Frames();
    }

    // Press and release get a frame each, so the input system sees them as two separate steps.
    static void Tap(Vector2 p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames();
        Input::QueuePointerUp(p);
        Frames();
    }

    // The size of 30 must equal the font size set on the label, or the computed positions miss the
    // words.
    static float Width(const char* text, bool bold) { return Font::Measure(text, 30, bold).x; }

    Text* label = nullptr;
};

} // namespace

TEST_F(LinkOpenerTest, ATapOnALinkOpensItsAddress) {
    const float linkStart = 100 + Width("Read the ", false);
    Tap({linkStart - 10, 300});
    EXPECT_EQ(Application::lastOpenedURL(), "") << "the plain words before the link";
    Tap({linkStart + Width("privacy policy", true) + 10, 300});
    EXPECT_EQ(Application::lastOpenedURL(), "") << "the plain words after it";
    // The label is 60 high around y 300 and so ends at 330; a tap at 350 misses it although x is
    // over the link.
    Tap({linkStart + 5, 350});
    EXPECT_EQ(Application::lastOpenedURL(), "") << "above the line";

    Tap({linkStart + 5, 300});
    EXPECT_EQ(Application::lastOpenedURL(), kPrivacy);
    // This point is where the last letter of "policy" begins, so the link must reach to its final
    // character.
    EXPECT_EQ(label->FindLink({linkStart + Width("privacy polic", true), 300}), kPrivacy);
}
