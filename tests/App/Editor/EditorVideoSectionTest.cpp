// The video-conferencing section over the model, offscreen.

#include <QCoro/QCoroTask>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <stdexcept>

#include "EditorModelFixture.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Editor/EditorVideoSection.h"
#include "orvu_Calendar/Runtime/MeetingSignIns.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu::test {
namespace {

using Option = EventEditorConferenceOption;

// Keeps the account links in memory. The key pairs the map with the account, so one account can be
// linked in the Zoom map and absent from the Microsoft one.
class MemoryMaps : public MeetingAccountLinks::Maps {
public:
    QMap<std::pair<int, QString>, QString> values;
    std::optional<QString> value(MeetingAccountLinks::Map map, const QString& account) const override {
        const auto found = values.find({static_cast<int>(map), account});
        if (found == values.end()) return std::nullopt;
        return *found;
    }
    // Setting nullopt erases the entry, so value() then answers nullopt as for an account that was
    // never linked.
    void set(MeetingAccountLinks::Map map, const QString& account, std::optional<QString> value) override {
        if (value)
            values[{static_cast<int>(map), account}] = *value;
        else
            values.remove({static_cast<int>(map), account});
    }
};

// A sign-in that takes a second on the clock and then records the account,
// or fails.
QCoro::Task<void> signIn(std::shared_ptr<ManualClock> clock, std::shared_ptr<MemoryMaps> maps,
                         MeetingAccountLinks::Map map, bool fails, QString account) {
    // The coroutine suspends here until a test advances the clock by a second, which gives the
    // test time to look at the busy state. The parameters are taken by value because the caller's
    // arguments may be gone when it resumes.
    co_await clock->sleep(std::chrono::seconds(1));
    if (fails) throw std::runtime_error("cancelled");
    maps->set(map, account, QStringLiteral("me@provider"));
}

// Puts the section over a loaded model, with sign-ins that run on the manual clock and write to
// maps. A test picks an option, clicks Connect if it needs to, advances the clock and then looks
// at the widgets.
class EditorVideoSectionTest : public EditorSectionTest<EditorVideoSection> {
protected:
    void SetUp() override {
        EditorModelTest::SetUp();
        model = newModel(warsaw("2026-03-02T10:00:00"));
        // The model is loaded before the section is built over it, and the assertion pins the
        // selected calendar, since the connect offer depends on that calendar's account.
        model->load();
        ASSERT_EQ(model->selectedCalendarID(), text("primary"));
        EditorVideoSection::Environment environment;
        environment.accountMaps = maps;
        // The member fails is read when the sign-in starts, not here, so a test can still set it
        // after SetUp as long as it does so before the click.
        environment.connectZoom = [this](QString account) {
            return signIn(clock, maps, MeetingAccountLinks::Map::zoomAccounts, fails, std::move(account));
        };
        environment.connectMicrosoft = [this](QString account) {
            return signIn(clock, maps, MeetingAccountLinks::Map::microsoftAccounts, fails,
                          std::move(account));
        };
        environment.displayName = [](const QString& account) {
            return account == text("a@x") ? text("Ada") : account;
        };
        section = std::make_unique<EditorVideoSection>(*model, environment);
        section->show();
    }

    // Acts as a user choosing an entry. QComboBox emits activated only for user interaction, so
    // setCurrentIndex alone would not send it and the signal is emitted by hand.
    void pick(Option option) {
        auto* picker = child<QComboBox>("conference-picker");
        const int index = picker->findData(static_cast<int>(option));
        picker->setCurrentIndex(index);
        Q_EMIT picker->activated(index);
    }
    // isHidden reads the widget's own hidden state, while isVisible would also depend on its
    // parents being shown.
    bool shows(const char* name) const { return !child(name)->isHidden(); }

    // Shared by the section, the running sign-ins and the test, so an entry can still be written
    // and read after the section is destroyed.
    std::shared_ptr<MemoryMaps> maps = std::make_shared<MemoryMaps>();
    bool fails = false;
};

TEST_F(EditorVideoSectionTest, PickerOffersAllFiveInOrder) {
    auto* picker = child<QComboBox>("conference-picker");
    QStringList labels;
    for (int i = 0; i < picker->count(); ++i) labels.append(picker->itemText(i));
    EXPECT_EQ(labels, (QStringList{text("None"), text("Google Meet"), text("Zoom"), text("Microsoft Teams"),
                                   text("Custom Link")}));
}

TEST_F(EditorVideoSectionTest, ZoomToCustomLinkEmptiesTheLinkAndTheSameOptionKeepsIt) {
    pick(Option::zoom);
    auto* link = child<QLineEdit>("meeting-link");
    // The field is emptied first, then insert edits it the way typing does: it also emits
    // textEdited, which setText does not. The spaces around the link check that nothing is trimmed
    // on the way to the model.
    link->setText(QString());
    link->insert(text(" https://zoom.us/j/1?pwd=A "));
    EXPECT_EQ(model->manualConferenceLink(), text(" https://zoom.us/j/1?pwd=A ")) << "stored as typed";
    // Picking the current option again is no change and must not cost the user the typed link.
    // Only the move to another option below empties it, in the model and in the field.
    pick(Option::zoom);
    EXPECT_EQ(model->manualConferenceLink(), text(" https://zoom.us/j/1?pwd=A "));
    pick(Option::custom);
    EXPECT_EQ(model->conferenceOption(), Option::custom);
    EXPECT_EQ(model->manualConferenceLink(), QString());
    EXPECT_EQ(link->text(), QString());
    EXPECT_EQ(link->placeholderText(), text("Paste meeting link"));
}

TEST_F(EditorVideoSectionTest, WhatEachOptionShows) {
    struct Case {
        const char* name;
        Option option;
        const char* connected;  // the map recording the account, if any
        bool field;
        bool connect;
        const char* prompt;
    };
    // Each provider looks only at its own map: Zoom with just a Microsoft link still shows the
    // field and the offer. Once the matching account is linked, both disappear. A custom link has
    // the field but never an offer, even with Zoom linked.
    for (const Case& c : {
             Case{"none", Option::none, nullptr, false, false, ""},
             Case{"meet", Option::googleMeet, nullptr, false, false, ""},
             Case{"zoom unconnected", Option::zoom, nullptr, true, true, "Paste Zoom meeting link"},
             Case{"zoom connected", Option::zoom, "zoom", false, false, ""},
             Case{"zoom, only Microsoft connected", Option::zoom, "microsoft", true, true,
                  "Paste Zoom meeting link"},
             Case{"teams unconnected", Option::teams, nullptr, true, true, "Paste Teams meeting link"},
             Case{"teams connected", Option::teams, "microsoft", false, false, ""},
             Case{"custom", Option::custom, "zoom", true, false, "Paste meeting link"},
         }) {
        // The maps outlive each round of the loop, so a link left by the previous case would make
        // the next one look connected.
        maps->values.clear();
        if (c.connected)
            maps->set(QString::fromLatin1(c.connected) == text("zoom")
                          ? MeetingAccountLinks::Map::zoomAccounts
                          : MeetingAccountLinks::Map::microsoftAccounts,
                      text("a@x"), text("me@provider"));
        // Going through none makes the next pick a real change even when two cases in a row use
        // the same option, as the Zoom ones do.
        pick(Option::none);
        pick(c.option);
        EXPECT_EQ(shows("meeting-link"), c.field) << c.name;
        EXPECT_EQ(shows("conference-connect"), c.connect) << c.name;
        // The placeholder matters only while the field shows; the cases without a field leave the
        // prompt empty and skip this check.
        if (c.field) {
            EXPECT_EQ(child<QLineEdit>("meeting-link")->placeholderText(), text(c.prompt)) << c.name;
        }
    }
}

TEST_F(EditorVideoSectionTest, TeamsOfferNamesTheAccountAndIsBusyWhileConnecting) {
    pick(Option::teams);
    // Ada comes from the displayName function in the environment, so the text also proves that the
    // offer is for the selected calendar's account.
    EXPECT_EQ(child<QLabel>("conference-connect-text")->text(),
              text("Connect Work/School Microsoft for Ada to auto-create and sync Teams meetings."));
    auto* button = child<QPushButton>("conference-connect-button");
    EXPECT_EQ(button->text(), text("Connect Work/School Microsoft"));
    // The click runs the sign-in up to its sleep, so the busy label and the disabled button can be
    // checked before the clock moves.
    button->click();
    EXPECT_EQ(button->text(), QString::fromUtf8("Connecting…"));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(section->isTeamsConnectBusy());
    // After the second has passed, signIn records the account in the Microsoft map and the section
    // leaves its busy state, with no new pick needed to hide the offer.
    clock->advance(std::chrono::seconds(1));
    EXPECT_FALSE(section->isTeamsConnectBusy());
    EXPECT_FALSE(shows("meeting-link")) << "connected now: the picker alone";
    EXPECT_FALSE(shows("conference-connect"));
}

TEST_F(EditorVideoSectionTest, FailedSignInKeepsTheOfferEnabled) {
    fails = true;
    pick(Option::zoom);
    auto* button = child<QPushButton>("conference-connect-button");
    button->click();
    // The sign-in throws when its sleep ends. The section has to absorb the exception and restore
    // the button's label and enabled state, and since nothing was recorded the offer stays for
    // another try.
    clock->advance(std::chrono::seconds(1));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->text(), text("Connect Zoom"));
    EXPECT_TRUE(shows("conference-connect"));
}

TEST_F(EditorVideoSectionTest, WithoutAMatchingCalendarOnlyTheFieldShows) {
    // No calendar has this id, so there is no account to offer a sign-in for. A link can still be
    // pasted by hand.
    model->setSelectedCalendarID(text("gone"));
    pick(Option::zoom);
    EXPECT_TRUE(shows("meeting-link"));
    EXPECT_FALSE(shows("conference-connect"));
}

TEST_F(EditorVideoSectionTest, SignInOutlivingTheSectionWritesNothing) {
    pick(Option::zoom);
    child<QPushButton>("conference-connect-button")->click();
    // The section goes away while the sign-in is asleep. The coroutine holds its own shared
    // pointers to the clock and the maps, so it still finishes and records the account, but its
    // end must not reach the destroyed section or alter the model.
    section.reset();
    clock->advance(std::chrono::seconds(1));
    EXPECT_EQ(model->conferenceOption(), Option::zoom);
    EXPECT_TRUE(maps->value(MeetingAccountLinks::Map::zoomAccounts, text("a@x")).has_value());
}

// The application's own sign-ins: Connect starts the real Zoom sign-in (the
// fake Zoom and its broker, the browser approving) and the account shows as
// connected; a provider without a configured client offers no sign-in.
TEST_F(EditorVideoSectionTest, TheApplicationsSignInsConnectZoomAndAnUnconfiguredProviderIsOff) {
    FakeZoom zoom;
    // The display_name given here is what the Zoom map is expected to hold for the account at the
    // end of the sign-in.
    zoom.setUser(R"({"id":"zu_1","display_name":"Ada Z"})");
    MeetingRig rig;
    MeetingSignIns::Services services;
    services.transport = rig.transport;
    services.clock = rig.clock;
    services.keychain = rig.keychain;
    services.defaults = m_defaults;
    services.openInBrowser = approveInBrowser;
    services.zoom = fakeZoomSettings(zoom);  // Microsoft keeps no client id
    MeetingSignIns signIns(std::move(services));
    // Without a client id the function for Microsoft is empty, which is how the section learns
    // below that it cannot offer that sign-in.
    ASSERT_FALSE(signIns.connectMicrosoft());

    EditorVideoSection::Environment environment;
    environment.accountMaps = signIns.maps();
    environment.connectZoom = signIns.connectZoom();
    environment.connectMicrosoft = signIns.connectMicrosoft();
    // Replaces the section built by SetUp, so the rest of the test drives the application's
    // sign-ins instead of the scripted ones.
    section = std::make_unique<EditorVideoSection>(*model, environment);
    section->show();

    pick(Option::zoom);
    auto* button = child<QPushButton>("conference-connect-button");
    ASSERT_TRUE(shows("conference-connect"));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->toolTip().isEmpty());
    button->click();
    // The sign-in alternates between event loop work and sleeps on the rig's manual clock. Each
    // round spins until it either finishes or has a sleep pending, then moves the clock to the
    // next deadline. If the clock cannot advance, the loop ends and the check below fails instead
    // of the test hanging.
    while (section->isZoomConnectBusy()) {
        spinUntil([&] { return !section->isZoomConnectBusy() || rig.clock->pendingSleepCount() > 0; });
        if (section->isZoomConnectBusy() && !rig.clock->advanceToNextDeadline()) break;
    }
    EXPECT_FALSE(section->isZoomConnectBusy());
    EXPECT_EQ(signIns.maps()->value(MeetingAccountLinks::Map::zoomAccounts, text("a@x")), text("Ada Z"));
    EXPECT_TRUE(rig.storedItem(meetingsession::zoomSessionKey(text("a@x"))));
    section->hide();
    section->show();  // the links are read again when the section appears
    EXPECT_FALSE(shows("conference-connect")) << "Zoom is connected for the event's account";

    // The same button serves both providers, so after the Zoom sign-in it must take on the
    // disabled state and the tooltip that belong to Microsoft.
    pick(Option::teams);
    ASSERT_TRUE(shows("conference-connect"));
    EXPECT_FALSE(button->isEnabled());
    // The user reads that Microsoft is not set up; how to set it up is for the log.
    EXPECT_EQ(button->toolTip(), AuthenticationService::microsoftNotSetUpText());
    EXPECT_FALSE(button->toolTip().contains(text("ORVU_")) || button->toolTip().contains(text(".json")))
        << button->toolTip().toStdString();
}

}  // namespace
}  // namespace orvu::test
