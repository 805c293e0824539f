#pragma once

// What every view of the onboarding kit shares: styles scoped to a widget
// subtree (StyleScope), the translation context its texts are looked up in
// (OnboardingBundle), and a popover that shows a plain string beside any
// widget (OnboardingPopover). GUI thread only.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class QFrame;

namespace orvu {

// Sent to every widget below a scope whose style was set, so kit views that
// build their children from a style restyle them.
QEvent::Type styleScopeChangedEvent();

// A style of type T for a widget and everything below it:
//
//     StyleScope<OnboardingSlideshowStyle>::set(sheet, myStyle);
//     const auto style = StyleScope<OnboardingSlideshowStyle>::resolve(bar);
//
// resolve walks from the widget up its parent chain and takes the nearest
// scope that set a T, else T::standard(). T needs a static standard().
template <class T>
class StyleScope {
public:
    static void set(QWidget* scope, T value) {
        Holder* holder = holderOf(scope);
        if (!holder) holder = new Holder(scope);
        holder->value = std::move(value);
        notify(scope);
    }

    static void clear(QWidget* scope) {
        delete holderOf(scope);
        notify(scope);
    }

    static T resolve(const QObject* from) {
        for (const QObject* object = from; object; object = object->parent()) {
            if (const Holder* holder = holderOf(object)) return holder->value;
        }
        return T::standard();
    }

private:
    struct Holder : QObject {
        explicit Holder(QObject* parent) : QObject(parent) {}
        T value;
    };

    static Holder* holderOf(const QObject* object) {
        for (QObject* child : object->children()) {
            if (auto* holder = dynamic_cast<Holder*>(child)) return holder;
        }
        return nullptr;
    }

    static void notify(QWidget* scope) {
        QEvent changed(styleScopeChangedEvent());
        QCoreApplication::sendEvent(scope, &changed);
        for (QWidget* widget : scope->findChildren<QWidget*>()) {
            QCoreApplication::sendEvent(widget, &changed);
            widget->update();
        }
        scope->update();
    }
};

// The translation context the kit's texts are looked up in, English text as
// the key. The default context is the application's main one, "Main".
struct OnboardingBundle {
    QByteArray context = "Main";

    QString text(const QString& key) const;
};

// A colour of a style that may be left to the palette: absent means the
// widget's foreground colour at the given opacity.
QColor foregroundColor(const std::optional<QColor>& color, const QWidget* widget, double opacity = 1.0);

// A popover anchored to a widget, shown while presented. Closing it (a click
// elsewhere, Escape) makes it not presented again and says so. The text form
// shows its string verbatim: never translated, never read as rich text.
class OnboardingPopover : public QObject {
    Q_OBJECT
public:
    OnboardingPopover(QWidget* anchor, QString text);
    OnboardingPopover(QWidget* anchor, std::function<QWidget*()> content);
    ~OnboardingPopover() override;

    void setPresented(bool presented);
    bool isPresented() const;
    // The popup while it is presented, else null.
    QWidget* popup() const;

Q_SIGNALS:
    void presentedChanged(bool presented);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_anchor;
    std::function<QWidget*()> m_content;
    QPointer<QFrame> m_popup;
};

}  // namespace orvu
