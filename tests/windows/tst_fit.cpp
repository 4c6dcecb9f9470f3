// Every window at interface fonts of 8 to 14 pt: each text has the room its control asks for,
// inside its window or frame, below the frame's title and clear of its neighbours; every window
// is drawn at the one scale of the font and carries the tool's icon; the main window fits the
// screens it is meant for, shrinking no further than its captions allow.

#include "ScriptedPrompts.h"
#include "TestTranslation.h"
#include "dialogs/AboutDialog.h"
#include "dialogs/PortSetupDialog.h"
#include "dialogs/SplashScreen.h"
#include "dialogs/WindowLook.h"
#include "link/SerialLink.h"
#include "link/TestModeSession.h"
#include "mainwindow/MainWindow.h"
#include "sim/NullDevice.h"
#include "testmode/TestLoginDialog.h"
#include "testmode/TestModeDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>
#include <memory>

using namespace mv627;

namespace {

enum class Window { Main, Splash, About, PortSetup, Login, TestMode };

// The controls that show a text (or a box to tick), not the parts their owners lay out.
bool isControl(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (qobject_cast<const QToolBar*>(parent) || qobject_cast<const QComboBox*>(parent)) return false;
    if (const auto* label = qobject_cast<const QLabel*>(w)) return !label->text().isEmpty();
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return !frame->title().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QMenuBar*>(w);
}

QString nameOf(const QWidget* w) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) text = frame->title();
    return QStringLiteral("%1 \"%2\"")
        .arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(), text);
}

// Everything that does not fit in the window, one line each.
QStringList misfits(QWidget& window) {
    QStringList out;
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisibleTo(&window) && isControl(w)) controls << w;
    for (QWidget* w : std::as_const(controls)) {
        const QRect r = w->geometry();
        // A frame needs room for its title; every other control for its size hint.
        const QSize need = qobject_cast<QGroupBox*>(w) ? w->minimumSizeHint() : w->sizeHint();
        if (r.width() < need.width() || r.height() < need.height())
            out << QStringLiteral("%1 is %2x%3, needs %4x%5")
                       .arg(nameOf(w))
                       .arg(r.width())
                       .arg(r.height())
                       .arg(need.width())
                       .arg(need.height());
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(r))
            out << QStringLiteral("%1 reaches outside its parent").arg(nameOf(w));
        const auto* frame = qobject_cast<const QGroupBox*>(parent);
        if (frame && !frame->title().isEmpty() && r.top() < frame->contentsRect().top())
            out << QStringLiteral("%1 covers the title of %2").arg(nameOf(w), nameOf(frame));
        // The design's frames overlap by a few twips; what they hold must not.
        for (QWidget* other : std::as_const(controls))
            if (other->parentWidget() == parent && w < other && r.intersects(other->geometry()) &&
                !(qobject_cast<QGroupBox*>(w) && qobject_cast<QGroupBox*>(other)))
                out << QStringLiteral("%1 overlaps %2").arg(nameOf(w), nameOf(other));
    }
    for (const QHeaderView* header : window.findChildren<QHeaderView*>())
        for (int c = 0; c < header->count(); ++c)
            if (header->sectionSize(c) < header->sectionSizeHint(c))
                out << QStringLiteral("column %1 is %2 wide, needs %3")
                           .arg(header->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(header->sectionSize(c))
                           .arg(header->sectionSizeHint(c));
    return out;
}

// The longest texts that the labels filled in later show.
void showLongestTexts(QWidget& window) {
    const struct {
        const char* name;
        const char* text;
    } texts[] = {{"Label35", "Writing..."}, {"Label1", "0"}, {"Label2", "255"}, {"Label3", "Data:255"}};
    for (const auto& t : texts)
        if (auto* label = window.findChild<QLabel*>(QLatin1String(t.name)))
            label->setText(QLatin1String(t.text));
    if (auto* progress = window.findChild<QProgressBar*>(QStringLiteral("ProgressBar1"))) progress->show();
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QFont desktopFont_;
    bool translated_ = false;
    test::ScriptedPrompts prompts_;
    TestModeSession session_;
    std::unique_ptr<SerialLink> link_;

    void useFont(double points) {
        QFont font = desktopFont_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }

    std::unique_ptr<QWidget> build(Window which) {
        switch (which) {
        case Window::Main:
            return std::make_unique<MainWindow>(*link_, session_, prompts_,
                                                PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        case Window::Splash:
            return std::make_unique<SplashScreen>();
        case Window::About:
            return std::make_unique<AboutDialog>();
        case Window::PortSetup:
            return std::make_unique<PortSetupDialog>(*link_);
        case Window::Login:
            return std::make_unique<TestLoginDialog>(*link_, session_, prompts_, dir_.filePath("none.ini"));
        case Window::TestMode:
            return std::make_unique<TestModeDialog>(*link_, session_, prompts_);
        }
        return {};
    }

private slots:
    void initTestCase() {
        QVERIFY(test::installTestTranslation());
        // Longer texts than the English ones the windows were designed for: a window may grow its
        // scale or size to fit them, but never clip one.
        translated_ = qEnvironmentVariableIsSet("MV627_TEST_TRANSLATION");
        desktopFont_ = QApplication::font();
    }
    void init() { link_ = std::make_unique<SerialLink>(std::make_unique<sim::NullDevice>()); }
    void cleanup() { QApplication::setFont(desktopFont_); }

    void everyTextFits_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<double>("points");
        // The window's size in twips, drawn at the font's scale; none for the main window, whose
        // height follows its list.
        QTest::addColumn<QSize>("twips");
        const struct {
            const char* name;
            Window window;
            QSize twips;
        } windows[] = {
            {"main window", Window::Main, {}},      {"splash", Window::Splash, {5415, 5730}},
            {"about", Window::About, {5730, 3255}}, {"port setup", Window::PortSetup, {8400, 2655}},
            {"login", Window::Login, {3750, 1545}}, {"test mode", Window::TestMode, {5910, 4620}}};
        for (const auto& w : windows)
            for (double points : {8.0, 9.0, 11.0, 14.0})
                QTest::addRow("%s, %g pt", w.name, points) << w.window << points << w.twips;
    }
    void everyTextFits() {
        QFETCH(Window, window);
        QFETCH(double, points);
        QFETCH(QSize, twips);
        useFont(points);
        const TwipScale scale = TwipScale::forFont(QApplication::font());
        std::unique_ptr<QWidget> w = build(window);
        const QSize designed = scale.size(twips.width(), twips.height());
        if (twips.isValid() && !translated_) QCOMPARE(w->size(), designed);
        if (twips.isValid() && translated_)
            QVERIFY(w->width() >= designed.width() && w->height() >= designed.height());
        if (auto* main = qobject_cast<MainWindow*>(w.get())) {
            if (translated_)
                QVERIFY(main->pixelsPerTwip() >= scale.pixelsPerTwip());
            else
                QCOMPARE(main->pixelsPerTwip(), scale.pixelsPerTwip());
        }
        QVERIFY(!w->windowIcon().isNull());
        showLongestTexts(*w);
        w->show(); // pickers measure their lists when first shown
        const QStringList problems = misfits(*w);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Content that scrolls one way gives the scroll bar room the other way, where the area has it.
    void scrolledSize_data() {
        QTest::addColumn<QSize>("whole");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("too tall, room beside") << QSize(900, 610) << QSize(1090, 590) << QSize(914, 590);
        QTest::newRow("too tall, no room beside") << QSize(900, 610) << QSize(905, 590) << QSize(905, 590);
        QTest::newRow("too wide, room below") << QSize(900, 500) << QSize(800, 590) << QSize(800, 514);
        QTest::newRow("too large both ways") << QSize(1200, 800) << QSize(800, 600) << QSize(800, 600);
    }
    void scrolledSize() {
        QFETCH(QSize, whole);
        QFETCH(QSize, room);
        QFETCH(QSize, shown);
        QCOMPARE(mv627::scrolledSize(whole, room, 14), shown);
    }

    void mainWindowOnTheScreen_data() {
        QTest::addColumn<double>("points");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("1366 x 768, 9 pt") << 9.0 << QRect(0, 0, 1366, 768) << false;
        QTest::newRow("1366 x 768, 11 pt") << 11.0 << QRect(0, 0, 1366, 768) << false;
        QTest::newRow("1366 x 768 at 125 %, 9 pt") << 9.0 << QRect(0, 0, 1093, 614) << false;
        QTest::newRow("below a panel, 9 pt") << 9.0 << QRect(70, 32, 1296, 736) << false;
        QTest::newRow("125 % under a panel and a title bar, 9 pt") << 9.0 << QRect(0, 22, 1093, 570) << true;
        QTest::newRow("1024 x 600, 11 pt: too small") << 11.0 << QRect(0, 0, 1024, 600) << true;
        QTest::newRow("800 x 600, 14 pt: too small") << 14.0 << QRect(0, 0, 800, 600) << true;
    }
    void mainWindowOnTheScreen() {
        QFETCH(double, points);
        QFETCH(QRect, available);
        QFETCH(bool, scrolls);
        useFont(points);
        MainWindow form(*link_, session_, prompts_,
                        PortSettingFile(dir_.filePath(QStringLiteral("Talvo.dat"))));
        form.placeOn(available);
        const QRect frame = form.frameGeometry();
        if (!translated_)
            QVERIFY(form.pixelsPerTwip() <= TwipScale::forFont(QApplication::font()).pixelsPerTwip());
        // The whole window is on the area, centred; where the controls need more room than the
        // area has, they scroll rather than give up a caption's room.
        QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                           .arg(frame.width())
                                                           .arg(frame.height())
                                                           .arg(frame.x())
                                                           .arg(frame.y())));
        QVERIFY((frame.center() - available.center()).manhattanLength() <= 2);
        auto* area = form.findChild<QScrollArea*>(QStringLiteral("ContentArea"));
        QVERIFY(area);
        form.show();
        if (!translated_) // longer texts may need the scroll bars on a screen English fits
            QCOMPARE(area->viewport()->width() < area->widget()->width() ||
                         area->viewport()->height() < area->widget()->height(),
                     scrolls);
        showLongestTexts(form);
        form.show();
        const QStringList problems = misfits(form);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowFitTest)
#include "tst_fit.moc"
