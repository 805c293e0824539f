#pragma once

namespace orvu {

// The desktop's "reduce motion" accessibility choice, as the application
// reads it. Decorations that loop or move ask it on every frame and show their
// still form while it is on. Implementations are read on the main thread.
class ReduceMotionSetting {
public:
    virtual ~ReduceMotionSetting() = default;
    virtual bool isReduceMotionOn() const = 0;

    // A setting that is always off: the default where the desktop reports none.
    static const ReduceMotionSetting& off();
};

// A setting held in memory; the application feeds it from the desktop.
class StoredReduceMotionSetting final : public ReduceMotionSetting {
public:
    explicit StoredReduceMotionSetting(bool on = false) : m_on(on) {}
    bool isReduceMotionOn() const override { return m_on; }
    void setReduceMotionOn(bool on) { m_on = on; }

private:
    bool m_on = false;
};

inline const ReduceMotionSetting& ReduceMotionSetting::off() {
    static const StoredReduceMotionSetting setting(false);
    return setting;
}

}  // namespace orvu
