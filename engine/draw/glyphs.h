// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Characters rasterised once and kept as runs of set pixels, and their
// preparation ahead of first use on a thread of their own.
//
// The preparing thread is the engine's one piece of concurrent code. Its rules:
// - It shares nothing with the font it prepares for. It gets its own copies of
//   the font's description, cell metrics and characters, and makes, uses and
//   destroys its own QFont: a QFont must not be used by two threads at once,
//   and Qt keeps each thread's font engines to that thread.
// - Its only shared state is one slot per character, handed over without locks
//   (GlyphPreparation says how), so neither side ever waits for the other.
// - It reads the application's font database, so every preparation must be
//   destroyed before the QGuiApplication is.
// - Destroying a preparation asks the thread to stop and waits for it, which
//   means at most the glyph in progress. The thread has ended before any of
//   the preparation's state goes, whatever order its members are declared in.
// - No exception leaves the thread: a glyph it could not make is rasterised
//   on first use instead, exactly as without a preparation.

#include "gditypes.h"

#include <QFont>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

// One character rasterised without antialiasing, kept as runs of set pixels
// per row: a screen-tall glyph then costs a few kilobytes, and drawing it is a
// handful of row fills.
struct GlyphMask {
    int advance = 0;
    RECT bounds{};                      // ink, relative to the cell's top-left; empty when blank
    std::vector<std::uint32_t> rowRuns; // per ink row, its first index into runs; one extra at the end
    std::vector<std::int32_t> runs;     // pairs of left and exclusive right, relative to the cell's left
};

// Everything a QFont is made from, so another thread can make an equal one.
struct FontSettings {
    QString family;
    QFont::StyleHint styleHint = QFont::AnyStyle;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int pixelSize = 16;
};

// The font described, without antialiasing or kerning, so each character's
// pixels depend on nothing but the character.
QFont FontFrom(const FontSettings& settings);
FontSettings SettingsOf(const QFont& font);

// The character's glyph in the font, for a cell of ascent + descent pixels.
// Any thread may call it with a font of its own.
std::unique_ptr<GlyphMask> RasteriseGlyph(const QFont& font, int ascent, int descent, unsigned char character);

// Glyphs rasterised on a thread of their own. Each glyph has one owner at a
// time: the thread while it makes it, the preparation once published in its
// slot, and the caller once taken. A slot holds nullptr until published, the
// glyph, or the taken mark once the caller has claimed the character; the
// thread publishes only into an empty slot, so the caller and the thread
// never both keep a glyph. The object itself belongs to one thread.
class GlyphPreparation {
public:
    // Starts rasterising the characters. Throws std::system_error when no
    // thread can be had.
    GlyphPreparation(FontSettings settings, int ascent, int descent, std::string characters);
    // Stops the thread after the glyph in progress, waits for it, and frees
    // every glyph not taken.
    ~GlyphPreparation();
    GlyphPreparation(const GlyphPreparation&) = delete;
    GlyphPreparation& operator=(const GlyphPreparation&) = delete;

    // The prepared glyph, or nullptr when it is not ready; either way the
    // character is the caller's from now on.
    std::unique_ptr<GlyphMask> Take(unsigned char character);
    // Whether the character's glyph is ready to take.
    bool IsReady(unsigned char character) const;
    // Waits until every character is prepared or the thread gave up.
    void Wait();

private:
    using Slots = std::array<std::atomic<GlyphMask*>, 256>;

    static void Run(std::stop_token stop, FontSettings settings, int ascent, int descent, std::string characters,
                    Slots& published) noexcept;

    Slots m_slots{};
    std::jthread m_thread;
};
