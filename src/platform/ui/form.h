#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <typeindex>

class QEventLoop;
class QMenuBar;

namespace ui {

class EventRouter;

// Show styles.
constexpr int vbModeless = 0;
constexpr int vbModal = 1;

// Mouse pointers.
constexpr int vbDefault = 0;
constexpr int vbHourglass = 11;

// A window of the program, named by the form's name (`Location`, `Caisse`, `MENU1`). Each
// window is a class derived from Form whose constructor creates its controls as members,
// named as the window calls them, and sets their event hooks (see control.h); the form's
// own events are the virtual Form_... handlers below.
//
//     class Zapping : public ui::Form {
//     public:
//         Zapping() : Form("Zapping") {
//             Text1->onKeyDown = [this](int& KeyCode, int Shift) { Touche(KeyCode, Shift); };
//         }
//         ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
//     protected:
//         void Form_Load() override { Text1->setText(GlbArticle); }
//     };
//
// Every form exists at most once. ui::form<Zapping>() reaches the one instance and loads it
// first when it is not loaded (its Form_Load runs, nothing is shown yet): reading or filling
// a control of another window through it loads that window unseen, and it then stays loaded.
// Show(vbModal) shows the form over its caller, centred on the main window, and returns when
// the form is hidden or unloaded; the caller's Form_Activate runs again then. A form ends
// itself with Unload(); the next ui::form<...>() makes a fresh instance.
//
// Order of the events: Form_Load; on Show Form_Activate, then GotFocus of the first control,
// then Form_Paint; Form_Unload when the form unloads (Cancel = nonzero keeps it open, also
// for the window's close button).
//
// Each event runs in the error boundary (boundary.h): an error that its handler leaves is shown
// and the program goes on. A form whose Form_Load failed is dropped, unloaded without its
// Unload event; a failed Form_Unload keeps the form open.
class Form : public QWidget {
    Q_OBJECT
public:
    ~Form() override;

    void Show(int style = vbModeless);
    // Runs Form_Unload and, unless cancelled, closes the form and drops this instance
    // (deleted once the events in progress are done). False when the handler cancelled.
    bool Unload();
    bool isLoaded() const { return loaded_; }

    // With KeyPreview on, Form_KeyDown, Form_KeyPress and Form_KeyUp see every key of the
    // form's controls before the control's own handlers; a handler that sets the code to 0
    // keeps the key from the control.
    void setKeyPreview(bool on) { keyPreview_ = on; }
    bool KeyPreview() const { return keyPreview_; }

    // Off: no control of this form takes the focus colours unless it asks for them itself.
    void setFocusColours(bool on) { focusColours_ = on; }
    bool focusColours() const { return focusColours_; }

    // vbHourglass or vbDefault over this window.
    void setMousePointer(int pointer);
    int MousePointer() const { return mousePointer_; }

    // The window's menu bar, made on first use; controls placed with placeTwips stand below it,
    // however high the bar grows as menus are added.
    QMenuBar* menuBar();

    // Centres the window on the main window (on the screen when there is none).
    void centreOnMain();

    // Tab moves through these controls in this order, as the window's design sets it, whatever
    // the order in which they were made; when the window shows, the first of them that is
    // visible and enabled has the focus.
    void setFocusOrder(std::initializer_list<QWidget*> controls);

protected:
    explicit Form(const QString& name);

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(int& Cancel) { Q_UNUSED(Cancel); }
    virtual void Form_Paint() {}
    virtual void Form_Resize() {}
    virtual void Form_KeyDown(int& KeyCode, int Shift) {
        Q_UNUSED(KeyCode)
        Q_UNUSED(Shift)
    }
    virtual void Form_KeyPress(int& KeyAscii) { Q_UNUSED(KeyAscii); }
    virtual void Form_KeyUp(int& KeyCode, int Shift) {
        Q_UNUSED(KeyCode)
        Q_UNUSED(Shift)
    }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class EventRouter;
    friend class Control;
    template <class F> friend F& form();
    template <class F> friend void keepReady();
    friend void remakeReadyForms();
    friend void prepareReadyForms();
    static Form* live(std::type_index type);
    static void enter(std::type_index type, Form* form);
    // The instance made ready for the next opening of that form, taken; null when none is.
    static Form* takeReady(std::type_index type);
    static void keepReady(std::type_index type, std::function<Form*()> make);
    // Makes the form's next instance ready once the screen has settled.
    static void prepareSoon(std::type_index type);
    static void prepare(std::type_index type);
    void load();
    // Closes the window and drops this instance, without its Unload event.
    void drop();
    void activate();
    void fitMenuBar();
    void focusFirstInOrder();
    void showWithFocusFrame();

    std::type_index type_ = typeid(Form);
    bool loaded_ = false;
    bool unloading_ = false;
    bool keyPreview_ = false;
    bool focusColours_ = true;
    int mousePointer_ = vbDefault;
    QMenuBar* menuBar_ = nullptr;
    QEventLoop* modalLoop_ = nullptr;
    QList<QPointer<QWidget>> focusOrder_;
    // The control that last gained the focus and has not lost it, as its events told it.
    QPointer<QWidget> focusedControl_;
};

// The hourglass over a window for as long as the guard lives: the pointer it found comes back
// however the work ends, by an error too.
class Hourglass {
public:
    explicit Hourglass(Form& form) : form_(&form), previous_(form.MousePointer()) {
        form.setMousePointer(vbHourglass);
    }
    ~Hourglass() {
        if (form_) form_->setMousePointer(previous_);
    }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QPointer<Form> form_; // the window may have unloaded meanwhile
    int previous_;
};

// The one instance of a form, loaded.
template <class F> F& form() {
    static_assert(std::is_base_of_v<Form, F>);
    if (Form* live = Form::live(typeid(F))) return static_cast<F&>(*live);
    Form* ready = Form::takeReady(typeid(F));
    F* made = ready ? static_cast<F*>(ready) : new F();
    Form::enter(typeid(F), made);
    made->load();
    return *made;
}

// A window that the clerk opens many times a day (the rental record and its lists, the till,
// the client list) is kept ready: shortly after the program starts and after each time the form
// unloads, once the screen has settled, its next instance is made unseen, its controls made,
// laid out, styled and drawn once off the screen (a window's first showing is what costs on an
// X server); the next form<F>() loads and shows that one. Each opening still gets an instance of
// its own, so it shows exactly what a new window would: nothing of the last record stays, and
// Form_Load reads the settings and the language as it always does. The instance that unloaded
// is hidden at once and destroyed then too, not before the window below is drawn again.
template <class F> void keepReady() {
    static_assert(std::is_base_of_v<Form, F>);
    Form::keepReady(typeid(F), [] { return static_cast<Form*>(new F()); });
}

// Drops the instances made ready and makes them again, so that a change of the language or of
// the settings reaches whatever their making read.
void remakeReadyForms();

// Makes at once the instances still to be made ready, as the idle program does shortly after,
// and lets the instances that unloaded go.
void prepareReadyForms();

// The loaded form of that name, or null.
Form* loadedForm(const QString& name);

// The main window, on which the other windows centre themselves.
void setMainForm(Form* form);
Form* mainForm();

// Drops every form at once without their Unload events, and the forms kept ready, as the end
// of the program does; tests start each case from no form.
void resetForms();

} // namespace ui
