/*
 * Claims Ctrl+Alt+M from Windows for the window's native handle and waits for the WM_HOTKEY
 * messages that follow. RegisterWindowHotKey creates the filter and installs it on the
 * application, where it sees native messages before Qt handles them. The window's destroyed signal
 * takes the filter out again and deletes it.
 */
#include <windows.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include "app/qt/WindowHotKey.h"

namespace tavrin::app {
namespace {

constexpr int kHotKeyId = 1;

// Brings the window forward on WM_HOTKEY; unregisters the key when the window goes.
class HotKeyFilter final : public QAbstractNativeEventFilter {
public:
    explicit HotKeyFilter(QWidget& window) : window_(&window), handle_(reinterpret_cast<HWND>(window.winId())) {
        ::RegisterHotKey(handle_, kHotKeyId, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, 'M');
    }
    ~HotKeyFilter() override { ::UnregisterHotKey(handle_, kHotKeyId); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // Other messages and other hot key numbers return false and go on to Qt; true ends the
        // handling here.
        if (msg->message != WM_HOTKEY || msg->wParam != kHotKeyId || window_.isNull()) return false;
        BringForward(*window_);
        return true;
    }

private:
    QPointer<QWidget> window_;
    HWND handle_;
};

}  // namespace

void RegisterWindowHotKey(QWidget& window) {
    auto* filter = new HotKeyFilter(window);
    QCoreApplication::instance()->installNativeEventFilter(filter);
    // Installing does not pass ownership to Qt, so this handler is what frees the filter.
    QObject::connect(&window, &QObject::destroyed, [filter] {
        QCoreApplication::instance()->removeNativeEventFilter(filter);
        delete filter;
    });
}

}  // namespace tavrin::app
