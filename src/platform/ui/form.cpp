#include "platform/ui/form.h"

#include "platform/basic/error.h"
#include "platform/basic/userwait.h"
#include "platform/ui/boundary.h"
#include "platform/ui/eventrouter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QList>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <map>
#include <set>

namespace ui {

namespace {

// Error of the original when a window is shown modally while it is already on screen.
constexpr int errAlreadyShown = 400;

// How long after an unloading the next instance of a form kept ready is made: by then the
// window below has drawn itself again, so the making never delays what the clerk waits for.
constexpr int ReadyDelayMs = 150;

std::map<std::type_index, Form*>& liveForms() {
    static std::map<std::type_index, Form*> forms;
    return forms;
}

// The forms kept ready, with how each is made, and the instances made for their next opening.
std::map<std::type_index, std::function<Form*()>>& readyMakers() {
    static std::map<std::type_index, std::function<Form*()>> makers;
    return makers;
}

// The forms whose next instance is still to be made.
std::set<std::type_index>& pendingReady() {
    static std::set<std::type_index> types;
    return types;
}

// How many times each form's next instance was asked for: the delays still running that an
// earlier request started are void.
std::map<std::type_index, int>& readyRequests() {
    static std::map<std::type_index, int> requests;
    return requests;
}

// Instances of forms kept ready that unloaded: they are destroyed once the screen has settled.
QList<QPointer<Form>>& retiredForms() {
    static QList<QPointer<Form>> forms;
    return forms;
}

void dropRetiredForms() {
    for (const QPointer<Form>& form : std::exchange(retiredForms(), {}))
        if (form) form->deleteLater();
}

std::map<std::type_index, QPointer<Form>>& readyForms() {
    static std::map<std::type_index, QPointer<Form>> forms;
    return forms;
}

QPointer<Form>& theMainForm() {
    static QPointer<Form> form;
    return form;
}

// The modal windows on screen, the last one on top.
QList<QPointer<Form>>& modalForms() {
    static QList<QPointer<Form>> forms;
    return forms;
}

// A window looks the same whether it is the active one or not, as the shop's screens always did
// (a grid's selection keeps its colour): so the focus moving between a modal window and the
// window below it redraws neither of them.
void oneLookActiveOrNot() {
    static bool done = false;
    if (done || !qApp) return;
    done = true;
    QPalette palette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto r = static_cast<QPalette::ColorRole>(role);
        palette.setBrush(QPalette::Inactive, r, palette.brush(QPalette::Active, r));
    }
    QApplication::setPalette(palette);
}

void forget(const Form* form) {
    auto& forms = liveForms();
    for (auto it = forms.begin(); it != forms.end(); ++it) {
        if (it->second == form) {
            forms.erase(it);
            return;
        }
    }
}

// The window that has the program's attention: the top modal window, else the main one.
Form* currentForm() {
    auto& modal = modalForms();
    while (!modal.isEmpty() && !modal.last())
        modal.removeLast();
    return modal.isEmpty() ? theMainForm().data() : modal.last().data();
}

} // namespace

Form::Form(const QString& name) : QWidget(nullptr, Qt::Window) {
    setObjectName(name);
    setWindowTitle(name);
    EventRouter::install();
    oneLookActiveOrNot();
}

Form::~Form() {
    forget(this);
}

Form* Form::live(std::type_index type) {
    const auto it = liveForms().find(type);
    return it == liveForms().end() ? nullptr : it->second;
}

void Form::enter(std::type_index type, Form* form) {
    liveForms()[type] = form;
    form->type_ = type;
}

Form* Form::takeReady(std::type_index type) {
    const auto it = readyForms().find(type);
    if (it == readyForms().end()) return nullptr;
    Form* ready = it->second;
    readyForms().erase(it);
    return ready;
}

void Form::keepReady(std::type_index type, std::function<Form*()> make) {
    readyMakers()[type] = std::move(make);
    prepareSoon(type);
}

void Form::prepareSoon(std::type_index type) {
    pendingReady().insert(type);
    // Only the last request's delay counts: an earlier one's timer would make the instance in the
    // middle of the drawing that follows a later closing.
    const int request = ++readyRequests()[type];
    QTimer::singleShot(ReadyDelayMs, qApp, [type, request] {
        dropRetiredForms();
        if (readyRequests()[type] == request && pendingReady().erase(type)) prepare(type);
    });
}

void Form::prepare(std::type_index type) {
    const auto maker = readyMakers().find(type);
    if (maker == readyMakers().end() || readyForms()[type]) return;
    Form* made = nullptr;
    if (!guarded([&] { made = maker->second(); })) return;
    // Shown and drawn once unseen: a window's first showing costs the most (its native window,
    // its backing store, its first drawing), and that is now behind it.
    made->setAttribute(Qt::WA_DontShowOnScreen);
    made->show();
    made->repaint();
    made->hide();
    made->setAttribute(Qt::WA_DontShowOnScreen, false);
    // Its opening gets the move and resize events of a first showing, as a new one would.
    made->setAttribute(Qt::WA_PendingMoveEvent);
    made->setAttribute(Qt::WA_PendingResizeEvent);
    readyForms()[type] = made;
}

void Form::load() {
    loaded_ = true;
    // A window whose start failed is not left half made: it goes as if unloaded.
    if (!guarded([this] { Form_Load(); })) drop();
}

void Form::drop() {
    loaded_ = false;
    forget(this);
    const bool keptReady = readyMakers().count(type_) > 0;
    if (keptReady) prepareSoon(type_);
    if (theMainForm() == this) theMainForm() = nullptr;
    hide();
    // A window kept ready is a large one the clerk opens many times a day: its widgets'
    // destruction (some 5 ms for the rental record's) waits with its next instance's making
    // rather than delaying the drawing of the window below.
    if (keptReady)
        retiredForms().append(this);
    else
        deleteLater();
}

void Form::activate() {
    guarded([this] { Form_Activate(); });
}

void Form::Show(int style) {
    if (!loaded_) return; // unloaded by its own Form_Load
    if (style != vbModal) {
        const bool first = !isVisible();
        if (first) focusFirstInOrder();
        showWithFocusFrame();
        raise();
        activateWindow();
        if (first) {
            activate();
            EventRouter::gainFocus(focusWidget());
        }
        return;
    }
    if (isVisible()) {
        throw basic::Error(
            errAlreadyShown,
            QCoreApplication::translate("ui", "Form already displayed; can't show modally"));
    }
    QPointer<Form> caller = currentForm();
    setWindowModality(Qt::ApplicationModal);
    centreOnMain();
    focusFirstInOrder();
    showWithFocusFrame();
    raise();
    activateWindow();
    modalForms().append(this);
    QPointer<Form> self(this);
    activate();
    if (self && loaded_ && isVisible()) {
        EventRouter::gainFocus(focusWidget());
        QEventLoop loop;
        modalLoop_ = &loop;
        basic::beforeUserWait();
        loop.exec(QEventLoop::DialogExec);
        if (self) modalLoop_ = nullptr;
    }
    modalForms().removeAll(self);
    if (caller && caller != self && caller->loaded_ && caller->isVisible()) {
        caller->activateWindow();
        caller->activate();
    }
}

bool Form::Unload() {
    if (!loaded_ || unloading_) return true;
    int cancel = 0;
    {
        unloading_ = true;
        const auto done = qScopeGuard([this] { unloading_ = false; });
        Form_Unload(cancel);
    }
    if (cancel != 0) return false;
    drop();
    return true;
}

void Form::showWithFocusFrame() {
    show();
    // Each control shown asks to be drawn again later; asked now, the window's first drawing,
    // when the window system shows it, covers them, instead of being followed by a second one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    // Enter and the space bar act on the focused control from the start: it shows its focus
    // frame before any Tab, not only once the keyboard has moved the focus (showing the window
    // has just cleared that).
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void Form::setFocusOrder(std::initializer_list<QWidget*> controls) {
    focusOrder_.clear();
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous) setTabOrder(previous, control);
        focusOrder_.append(control);
        previous = control;
    }
}

void Form::focusFirstInOrder() {
    for (QWidget* control : focusOrder_) {
        if (control && control->isVisibleTo(this) && control->isEnabled() &&
            (control->focusPolicy() & Qt::TabFocus)) {
            // Given before the window shows, so that it comes after the window's Activate.
            control->setFocus();
            return;
        }
    }
}

void Form::setMousePointer(int pointer) {
    mousePointer_ = pointer;
    if (pointer == vbHourglass) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        // An empty bar has no height: measure it again whenever its menus or font change.
        menuBar_->installEventFilter(this);
        fitMenuBar();
    }
    return menuBar_;
}

void Form::fitMenuBar() {
    const int height = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), height);
    setContentsMargins(0, height, 0, 0);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar_) {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange: {
            // The bar takes the change in first, so that it is measured with it.
            const bool handled = static_cast<QObject*>(menuBar_)->event(event);
            fitMenuBar();
            return handled;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form::centreOnMain() {
    const Form* main = mainForm();
    const bool onMain = main && main != this && main->isVisible();
    const QRect area =
        onMain ? main->frameGeometry() : QGuiApplication::primaryScreen()->availableGeometry();
    // Before its first showing a window has no frame yet: it gets one like the main window's.
    QSize frame = frameGeometry().size();
    if (!isVisible() && onMain) frame = size() + main->frameGeometry().size() - main->size();
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
}

// A form made ready is drawn before it loads: its own events wait for its loading.
void Form::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (loaded_) guarded([this] { Form_Paint(); });
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (menuBar_) menuBar_->resize(width(), menuBar_->height());
    if (loaded_) guarded([this] { Form_Resize(); });
}

void Form::closeEvent(QCloseEvent* event) {
    // A failing Unload event keeps the window, as a cancelled one does.
    bool unloaded = false;
    guarded([&] { unloaded = Unload(); });
    if (unloaded) {
        event->accept();
    } else {
        event->ignore();
    }
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (modalLoop_) modalLoop_->quit();
}

Form* loadedForm(const QString& name) {
    for (const auto& [type, form] : liveForms()) {
        if (form->objectName() == name) return form;
    }
    return nullptr;
}

void setMainForm(Form* form) {
    theMainForm() = form;
}

Form* mainForm() {
    return theMainForm();
}

void prepareReadyForms() {
    dropRetiredForms();
    for (const std::type_index type : std::exchange(pendingReady(), {}))
        Form::prepare(type);
}

void remakeReadyForms() {
    const auto ready = std::exchange(readyForms(), {});
    for (const auto& [type, form] : ready) {
        delete form;
        Form::prepareSoon(type);
    }
}

void resetForms() {
    const auto forms = liveForms();
    liveForms().clear();
    modalForms().clear();
    theMainForm() = nullptr;
    for (const auto& [type, form] : forms)
        delete form;
    readyMakers().clear();
    pendingReady().clear();
    for (const auto& [type, form] : std::exchange(readyForms(), {}))
        delete form;
    for (const QPointer<Form>& form : std::exchange(retiredForms(), {}))
        delete form;
}

} // namespace ui
