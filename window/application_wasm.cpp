// SPDX-FileCopyrightText: 2026 The Paaszondag developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In the browser the page is the window system: there is no display to reach, no command
// line, no console and no session to end. The language is the browser's, and the font
// that stands in for MS Sans Serif comes with the page, so that nothing is the system's.

#include "platform.h"

#include "accessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool MessagesInDutch()
{
    // The browser's languages, the user's first choice first.
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Dutch;
}

QStyle *PlatformStyle()
{
    return nullptr;
}

const char *WhereLicenceTextsAre(bool dutch)
{
    // Never shown, as there is no --version to ask for; the page's sources hold them.
    return dutch ? "de bronnen van de pagina" : "the page's sources";
}

bool OptionsMayStartWithSlash()
{
    return false;
}

std::FILE *WhereToWrite(std::FILE *stream)
{
    return stream;
}

void BeforeConnecting(int argc, char **argv)
{
    // Qt takes the program's path, and so the error box's caption, from argv[0] only where
    // that file exists; the page names its program, and the in-memory file system gets it.
    if (argc > 0 && argv[0] && argv[0][0] == '/') {
        const int file = ::open(argv[0], O_WRONLY | O_CREAT, S_IRWXU | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH);
        if (file >= 0)
            ::close(file);
    }
}

namespace {

using emscripten::val;

// Where Qt draws its windows and keeps its elements for screen readers: a shadow root of the
// page's; null before Qt has made it.
val QtShadowRoot()
{
    const val container = val::global("document").call<val>("getElementById", std::string("qt-shadow-container"));
    return container.isNull() ? val::null() : container["shadowRoot"];
}

// Qt draws a window's title bar as part of the page, in a face of the browser's own that Qt
// names: the title is set in the program's font instead, which the page was handed.
void TitlesInTheProgramsFont()
{
    const val root = QtShadowRoot();
    if (root.isNull())
        return;
    val titles = root.call<val>("querySelectorAll", std::string(".window-name"));
    for (int i = 0, count = titles["length"].as<int>(); i < count; ++i)
        titles[i]["style"].set("fontFamily", std::string("'Liberation Sans'"));
}

// What the browser shows of the page, in CSS pixels at scale 1: a telephone's width, whatever
// width its page was given and however far its user zoomed in; a zoomed desktop's page.
QSize ShownAtScaleOne()
{
    const val shown = val::global("visualViewport");
    if (shown.isUndefined() || shown.isNull())
        return {};
    const double scale = shown["scale"].as<double>();
    return {int(std::lround(shown["width"].as<double>() * scale)),
            int(std::lround(shown["height"].as<double>() * scale))};
}

// A page narrower than the main window (a telephone's) is laid out as wide as the window, with
// a margin, and so shown scaled to fit; the user may zoom in. On a wider page, as on a desktop,
// one CSS pixel stays one of Qt's. Where the page still cannot hold the window (a desktop's
// browser, which does not scale to fit, zoomed in far; a window higher than the page), the
// page grows to hold it, and scrolls.
void PageToHold(const QRect &frame)
{
    constexpr int margin = 8;
    const val document = val::global("document");
    val viewport = document.call<val>("querySelector", std::string("meta[name=viewport]"));
    val screen = document.call<val>("getElementById", std::string("screen"));
    const QSize shown = ShownAtScaleOne();
    if (viewport.isNull() || screen.isNull() || shown.isEmpty())
        return;
    const int wide = frame.width() + margin;
    std::string content = "width=device-width";
    if (wide > shown.width()) {
        // On its own, a wider layout would be shown at the scale it had, and scroll sideways.
        const double scale = std::floor(1000.0 * shown.width() / wide) / 1000.0;
        content = "width=" + std::to_string(wide) + ", initial-scale=" + std::to_string(scale);
    }
    if (viewport["content"].as<std::string>() != content)
        viewport.set("content", content);
    const val page = document["documentElement"];
    const val about = document.call<val>("getElementById", std::string("about"));
    const int below = about.isNull() ? 0 : about["offsetHeight"].as<int>();
    const int high = frame.height() + margin;
    screen["style"].set("minWidth", wide > page["clientWidth"].as<int>() ? std::to_string(wide) + "px" : std::string());
    screen["style"].set("minHeight", std::to_string(high > page["clientHeight"].as<int>() - below ? high : 0) + "px");
}

// As a desktop does when its screen changes: each window is moved in where the page no longer
// holds it, the main window first, once the page holds it as far as it can.
void KeepInView()
{
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    for (QWindow *window : windows)
        if (window->isVisible() && window->type() == Qt::Window)
            PageToHold(window->frameGeometry());
    for (QWindow *window : windows) {
        if (!window->isVisible() || !window->screen() || (window->type() != Qt::Window && window->type() != Qt::Dialog))
            continue;
        const QRect area = window->screen()->geometry();
        const QRect frame = window->frameGeometry();
        const QPoint to(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())),
                        std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
        if (to != frame.topLeft())
            window->setPosition(window->position() + to - frame.topLeft());
    }
}

void KeepInViewSoon()
{
    // Once Qt's screen has taken the page's new size.
    QTimer::singleShot(0, qApp, KeepInView);
}

// The element Qt gives the typed text to, which it places where the text cursor is. Kept in
// Qt's screen, which clips it: left where the cursor was before a zoom moved the window, it
// would otherwise give the page scroll bars.
val QtTextInput()
{
    const val document = val::global("document");
    val screen = document.call<val>("getElementById", std::string("screen"));
    if (screen.isNull())
        return val::null();
    val input = screen.call<val>("querySelector", std::string(":scope > input"));
    if (input.isNull()) {
        // Before Qt's windows, so that Tab from their elements for screen readers leaves the
        // screen rather than stopping here.
        input = document["body"].call<val>("querySelector", std::string(":scope > input"));
        if (!input.isNull())
            screen.call<void>("insertBefore", input, screen["firstChild"]);
    }
    return input;
}

// The year field: a line of typing, which Qt's element takes.
bool TypedIntoALine(QObject *focus)
{
    const auto *edit = qobject_cast<QLineEdit *>(focus);
    return edit && !edit->isReadOnly();
}

// A telephone shows the keyboard that the element Qt gives the text to asks for: digits for
// the year.
void KeyboardFor(QObject *focus)
{
    val input = QtTextInput();
    if (input.isNull())
        return;
    if (TypedIntoALine(focus))
        input.call<void>("setAttribute", std::string("inputmode"), std::string("numeric"));
    else
        input.call<void>("removeAttribute", std::string("inputmode"));
}

// The element Qt made for screen readers for object, known by the id it was made for; null
// where it has none.
val ScreenReaderElementOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    const val root = QtShadowRoot();
    if (!accessible || root.isNull())
        return val::null();
    const double id = QAccessible::uniqueId(accessible);
    const val elements = root.call<val>("querySelectorAll", std::string(".qt-window-a11y-container > *"));
    for (int i = 0, count = elements["length"].as<int>(); i < count; ++i)
        if (elements[i]["qtAccessibleId"].isNumber() && elements[i]["qtAccessibleId"].as<double>() == id)
            return elements[i];
    return val::null();
}

// A screen reader names the control that the page's focus is on, as Tab and the arrow keys
// move it; Qt keeps that on the one element it takes typing from, whichever control has its
// own, so that nothing would be named. The page's focus goes with Qt's onto the element made
// for the control, whose keys reach Qt as from its window, and which holds the control's state.
// Where the control takes typing (and copying, pasting), it stays where Qt takes that, named
// as the control and holding its line, as Qt fills it in for a telephone's keyboard. Only
// while the page's focus is in Qt's screen: never from the page. A box's controls get their
// elements as the box is shown, after its focus: looked for once more then.
void FocusWhereScreenReadersLook(QObject *focus, bool again = false)
{
    val input = QtTextInput();
    if (!focus || input.isNull()
        || !input["parentElement"].call<bool>("contains", val::global("document")["activeElement"]))
        return;
    // The year field's own element is out of the tree while the text input stands in for it,
    // so that a screen reader meets one year field.
    static val standIn = val::null();
    if (!standIn.isNull())
        standIn.set("ariaHidden", false);
    standIn = val::null();
    QInputMethodQueryEvent typing(Qt::ImEnabled | Qt::ImReadOnly | Qt::ImSurroundingText | Qt::ImAnchorPosition
                                  | Qt::ImCursorPosition);
    QCoreApplication::sendEvent(focus, &typing);
    if (typing.value(Qt::ImEnabled).toBool() && !typing.value(Qt::ImReadOnly).toBool()) {
        if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(focus))
            input.call<void>("setAttribute", std::string("aria-label"),
                             accessible->text(QAccessible::Name).toStdString());
        input.set("value", typing.value(Qt::ImSurroundingText).toString().toStdString());
        input.set("selectionStart", typing.value(Qt::ImAnchorPosition).toInt());
        input.set("selectionEnd", typing.value(Qt::ImCursorPosition).toInt());
        if (TypedIntoALine(focus)) {
            standIn = ScreenReaderElementOf(focus);
            if (!standIn.isNull())
                standIn.set("ariaHidden", true);
        }
        return;
    }
    input.call<void>("removeAttribute", std::string("aria-label"));
    val element = ScreenReaderElementOf(focus);
    if (element.isNull()) {
        if (!again)
            QTimer::singleShot(0, focus, [focus] {
                if (QGuiApplication::focusObject() == focus)
                    FocusWhereScreenReadersLook(focus, true);
            });
        return;
    }
    val options = val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
}

// Qt lets a click on a window behind a modal box through to the page, which then takes the
// keyboard from the box, so that Enter and Space no longer reach it: the box keeps it, as
// on the desktop. (Qt's page is where the page's top-left is.)
EM_BOOL KeepTheKeyboardInTheBox(int, const EmscriptenMouseEvent *event, void *)
{
    const QWindow *modal = QGuiApplication::modalWindow();
    if (!modal)
        return EM_FALSE;
    const QWindow *under = QGuiApplication::topLevelAt(QPoint(event->clientX, event->clientY));
    return under && under != modal;
}

// The window is one stop in the page's Tab order, as a program is on a desktop: the keyboard
// that comes into it from the page or the browser (Tab, Shift+Tab, the browser's window
// activated) lands on its first control, the year field, as at start. Until the user does
// something in it, the page has only lent it the keyboard (at start, after the browser's window
// is activated): the Tab the user presses to go into the page lands there too, instead of moving
// on. Tab from the last control and Shift+Tab from the first go back to the page and the browser.
bool TabEntersTheWindow = true;

QWidget *MainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Window)
            return widget;
    return nullptr;
}

// The controls that Tab stops at, in their order.
QList<QWidget *> TabChain(QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *widget = window->nextInFocusChain(); widget && widget != window; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(window) && widget->isEnabled()
            && widget->window() == window)
            chain.append(widget);
    return chain;
}

// A box keeps the keyboard where it is; the main window gets it on its first control.
void KeyboardToTheFirstControl()
{
    if (!QApplication::activeModalWidget())
        if (QWidget *window = MainWindow()) {
            const QList<QWidget *> chain = TabChain(window);
            window->activateWindow();
            if (!chain.isEmpty())
                chain.first()->setFocus(Qt::TabFocusReason);
        }
    val input = QtTextInput();
    if (!input.isNull())
        input.call<void>("focus");
}

} // namespace

// Called by the page as the keyboard comes into Qt's screen from elsewhere, not by a click.
extern "C" EMSCRIPTEN_KEEPALIVE void paaszondag_keyboard_came_in(int lent)
{
    TabEntersTheWindow = lent != 0;
    KeyboardToTheFirstControl();
}

// Called by the page as Qt moves the page's focus from one of its elements back to its text
// input while its own focus stays (as a box opens): the focus goes on to the control's element.
extern "C" EMSCRIPTEN_KEEPALIVE void paaszondag_qt_took_the_keyboard()
{
    FocusWhereScreenReadersLook(QGuiApplication::focusObject());
}

// Where the keyboard comes into Qt's screen: from another element than Qt's, and not by a press
// of the mouse or a finger, which Qt itself answers. Lent where it comes back to where it was as
// the page lost it (the browser's window activated) or comes for the first time; not where a Tab
// brought it, in the page or from the browser's toolbar, which lands elsewhere. Also where Qt
// takes it from one of its elements back to its own. Told once the event is over, as Qt may be
// what moved it. (JavaScript, which clang-format would lay out as C++.)
// clang-format off
EM_JS(void, WatchTheKeyboardComeIn, (), {
    var screen = document.getElementById('screen');
    if (!screen)
        return;
    var pressed = false;
    var tabbed = false;
    var left = null;
    function target(event) {
        return event.composedPath ? event.composedPath()[0] : event.target;
    }
    function briefly(set) {
        set(true);
        setTimeout(function() { set(false); }, 0);
    }
    ['pointerdown', 'mousedown', 'touchstart'].forEach(function(type) {
        document.addEventListener(type, function() { briefly(function(on) { pressed = on; }); }, true);
    });
    document.addEventListener('keydown', function(event) {
        if (event.key === 'Tab' && !screen.contains(event.target))
            briefly(function(on) { tabbed = on; });
    }, true);
    document.addEventListener('focusout', function(event) {
        if (!event.relatedTarget)
            left = target(event);
    }, true);
    document.addEventListener('focusin', function(event) {
        if (event.relatedTarget && screen.contains(event.relatedTarget)) {
            if (event.target.parentElement === screen && event.target.tagName === 'INPUT')
                queueMicrotask(function() { _paaszondag_qt_took_the_keyboard(); });
            return;
        }
        if (pressed || !screen.contains(event.target))
            return;
        var lent = !tabbed && (left === null || left === target(event)) ? 1 : 0;
        queueMicrotask(function() { _paaszondag_keyboard_came_in(lent); });
    }, true);
});
// clang-format on

namespace {

// Qt's canvas takes the keyboard when clicked, and from Qt; in the page's Tab order it would
// be a stop that the user cannot see, between the page and the year field.
void CanvasNotATabStop(QWindow *window)
{
    const val root = QtShadowRoot();
    if (root.isNull())
        return;
    val canvas = root.call<val>("querySelector", "#qt-window-" + std::to_string(window->winId()) + " canvas");
    if (!canvas.isNull())
        canvas.set("tabIndex", -1);
}

// Tab and Shift+Tab in the main window, as above; any other key or press of the user's there
// ends the loan.
class TTabOrderOfThePage : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin) {
            TabEntersTheWindow = false;
            return false;
        }
        // Taken where the key comes to the window, before Qt hands it to the focused control and,
        // where that ignores it, to the controls around it, which would move the focus on.
        if (event->type() != QEvent::KeyPress || !watched->isWindowType())
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool tab = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                         && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (!tab) {
            if (key->key() != Qt::Key_Shift)
                TabEntersTheWindow = false;
            return false;
        }
        QWidget *widget = QApplication::focusWidget();
        if (!widget || widget->window()->windowHandle() != watched || QApplication::activeModalWidget())
            return false;
        if (TabEntersTheWindow) {
            TabEntersTheWindow = false;
            KeyboardToTheFirstControl();
            return true;
        }
        const QList<QWidget *> chain = TabChain(widget->window());
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        if (!chain.isEmpty() && widget == (back ? chain.first() : chain.last())) {
            // Not taken: the browser moves the keyboard on, out of Qt's screen.
            event->ignore();
            return true;
        }
        return false;
    }
};

// Qt shows every window of a page full screen, as on a telephone; this one is a desktop
// window, framed and where it was placed (or moved in where the page is smaller), as the
// desktop shows it. Qt also takes a window's place for that of its contents, not of its
// frame as elsewhere: once shown, when its frame is known, each window is moved by it.
class TDesktopWindows : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->isWindow())
            return false;
        if (event->type() == QEvent::WindowStateChange && !widget->isVisible()
            && widget->windowState().testFlag(Qt::WindowFullScreen))
            widget->setWindowState(widget->windowState() & ~Qt::WindowFullScreen);
        const Qt::WindowType type = widget->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            return false;
        // Where it asks to go: a window before it is shown, as Qt keeps the contents of one
        // that is shown below the page's top; a dialog once it has placed itself, which it
        // does while it is being shown. Then moved by its frame, once that is known.
        if (event->type() == QEvent::Show && !m_asked.contains(widget)) {
            m_asked.insert(widget, widget->geometry().topLeft());
            connect(widget, &QObject::destroyed, this, [this, widget] {
                m_asked.remove(widget);
                m_placed.remove(widget);
            });
        } else if (event->type() == QEvent::ShowToParent && m_asked.contains(widget) && !m_placed.contains(widget)) {
            m_placed.insert(widget);
            const QPoint asked = type == Qt::Dialog ? widget->geometry().topLeft() : m_asked.value(widget);
            QTimer::singleShot(0, widget, [widget, asked] {
                if (QWindow *window = widget->windowHandle()) {
                    const QMargins frame = window->frameMargins();
                    window->setPosition(asked + QPoint(frame.left(), frame.top()));
                }
                if (QWindow *window = widget->windowHandle())
                    CanvasNotATabStop(window);
                KeepInView();
                TitlesInTheProgramsFont();
            });
        }
        return false;
    }

private:
    QHash<QObject *, QPoint> m_asked;
    QSet<QObject *> m_placed;
};

// Qt's elements for screen readers are read, not Tab stops: the window is the page's one stop,
// and Shift+Tab from its first control leaves the page rather than landing on them. Each
// window is a program's, whose keys are its own: a screen reader passes them all on there,
// as it does to a desktop program, rather than reading the page with the arrow keys.
void ScreenReaderElementsOfAProgram()
{
    const val root = QtShadowRoot();
    if (root.isNull())
        return;
    const val windows = root.call<val>("querySelectorAll", std::string(".qt-window-a11y-container"));
    for (int i = 0, count = windows["length"].as<int>(); i < count; ++i)
        windows[i].call<void>("setAttribute", std::string("role"), std::string("application"));
    const val elements = root.call<val>(
        "querySelectorAll", std::string(".qt-window-a11y-container button, .qt-window-a11y-container input, "
                                        ".qt-window-a11y-container textarea"));
    for (int i = 0, count = elements["length"].as<int>(); i < count; ++i)
        elements[i].set("tabIndex", -1);
}

// On the desktop a screen reader reads a box out as it opens; Qt's elements for the page's
// screen readers do not say it, so the page's live region does: its caption, then its text.
class TBoxesReadOut : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                Announce(box, box->windowTitle() + QLatin1Char('\n') + box->text());
                QTimer::singleShot(0, box, ScreenReaderElementsOfAProgram);
            }
        return false;
    }
};

// Qt's browser platform puts its elements for screen readers into the page only once an
// English button of its own, "Enable Screen Reader", is pressed. They are there from the
// first window on instead, before its first frame, and the button is gone before any screen
// reader can meet it: the first window's is pressed as it is shown.
class TScreenReadersFromTheStart : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType() || !static_cast<QWidget *>(watched)->isWindow())
            return false;
        const val root = QtShadowRoot();
        if (!root.isNull()) {
            const val buttons = root.call<val>("querySelectorAll",
                                               std::string("button.hidden-visually-read-by-screen-reader"));
            if (buttons["length"].as<int>() > 0)
                buttons[0].call<void>("click");
        }
        // Qt makes an element for a control as it is shown; these were shown before.
        auto *window = static_cast<QWidget *>(watched);
        QList<QWidget *> shown = window->findChildren<QWidget *>();
        shown.prepend(window);
        for (QWidget *widget : std::as_const(shown))
            if (widget->isVisible()) {
                QAccessibleEvent event(widget, QAccessible::ObjectShow);
                QAccessible::updateAccessibility(&event);
            }
        ScreenReaderElementsOfAProgram();
        // The output area's element would learn of lines added to the area only when the area
        // next gets the focus: it is told of every change, so that a screen reader's review
        // reads the answer as it is.
        for (QPlainTextEdit *area : window->findChildren<QPlainTextEdit *>())
            connect(area, &QPlainTextEdit::textChanged, area, [area] {
                QAccessibleTextUpdateEvent event(area, 0, QString(), QString());
                QAccessible::updateAccessibility(&event);
            });
        qApp->removeEventFilter(this);
        deleteLater();
        return false;
    }
};

} // namespace

void AfterConnecting()
{
    // Liberation Sans has Arial's widths, which the fixed layout was made for. The browser
    // gets the same bytes for the title bars: no font is fetched, nor taken from the system.
    QFile file(QStringLiteral(":/web/LiberationSans-Regular.ttf"));
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray font = file.readAll();
        QFontDatabase::addApplicationFontFromData(font);
        // A copy: a view of the program's memory goes when that memory grows.
        const val bytes = val::global("Uint8Array")
                              .new_(val(emscripten::typed_memory_view(
                                  font.size(), reinterpret_cast<const unsigned char *>(font.constData()))));
        val::global("document")["fonts"].call<val>("add",
                                                   val::global("FontFace").new_(std::string("Liberation Sans"), bytes));
    }
    // Qt's theme for the browser names no font, and its default is 12 points: the boxes take
    // the 9 points of the desktop's, as on Linux and Windows.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    qApp->installEventFilter(new TDesktopWindows(qApp));
    qApp->installEventFilter(new TBoxesReadOut(qApp));
    qApp->installEventFilter(new TScreenReadersFromTheStart(qApp));
    emscripten_set_mousedown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, true, KeepTheKeyboardInTheBox);
    // A telephone turned, a browser window resized or zoomed: the windows stay in view.
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false,
                                   [](int, const EmscriptenUiEvent *, void *) -> EM_BOOL {
                                       KeepInViewSoon();
                                       return EM_FALSE;
                                   });
    if (QScreen *screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, qApp, KeepInViewSoon);
    QtTextInput();
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp, KeyboardFor);
    QObject::connect(qApp, &QGuiApplication::focusObjectChanged, qApp,
                     [](QObject *focus) { FocusWhereScreenReadersLook(focus); });
    qApp->installEventFilter(new TTabOrderOfThePage(qApp));
    WatchTheKeyboardComeIn();
    // The page's event loop never returns from exec(): closing the window ends the program
    // here, with exit code 0, and the page says so.
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, qApp,
                     [] { QTimer::singleShot(0, [] { emscripten_force_exit(0); }); });
}

void CloseWhenTheSessionEnds(QApplication *) {}
