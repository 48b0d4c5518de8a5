#pragma once

#include <array>
#include <cstddef>
#include <utility>

// The three editor screens: the main (moving-message) screen, the animation screen and the
// static screen.
enum class Screen { Main, Animation, Static };

inline constexpr std::array<Screen, 3> AllScreens{Screen::Main, Screen::Animation, Screen::Static};

// One value for each editor screen, indexed by the screen.
template <typename T> class PerScreen
{
public:
    constexpr PerScreen() = default;
    constexpr PerScreen(T main, T animation, T statics)
        : m_values{std::move(main), std::move(animation), std::move(statics)}
    {}

    constexpr T& operator[](Screen screen) { return m_values[index(screen)]; }
    constexpr const T& operator[](Screen screen) const { return m_values[index(screen)]; }

    constexpr void fill(const T& value) { m_values.fill(value); }

    constexpr auto begin() { return m_values.begin(); }
    constexpr auto end() { return m_values.end(); }
    constexpr auto begin() const { return m_values.begin(); }
    constexpr auto end() const { return m_values.end(); }

    friend bool operator==(const PerScreen&, const PerScreen&) = default;

private:
    static constexpr std::size_t index(Screen screen) { return static_cast<std::size_t>(screen); }
    std::array<T, 3> m_values{};
};
