// SPDX-License-Identifier: GPL-3.0-or-later
#include "glyphs.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The character drawn white on black without antialiasing, so a pixel is
// either 0 or has its top bit set.
struct GlyphCanvas {
    QImage pixels;  // one byte a pixel: a screen-tall glyph's canvas is megapixels
    QPoint origin;  // where the canvas's top-left lies, relative to the cell's top-left
};

GlyphCanvas DrawOnCanvas(const QFont& font, int ascent, int descent, const QString& text)
{
    // Render only around the character's own ink box, which may stray outside
    // the cell (overhangs, accents); the margin covers rounding of the metrics.
    const QFontMetrics metrics(font);
    const QRect ink = metrics.boundingRect(text.front()).translated(0, ascent);
    const int margin = 2 + (ascent + descent) / 16;
    const QRect area = (ink.isEmpty() ? QRect(0, 0, 1, 1) : ink).adjusted(-margin, -margin, margin, margin);
    GlyphCanvas canvas{QImage(area.size(), QImage::Format_Grayscale8), area.topLeft()};
    if (canvas.pixels.isNull()) return canvas;
    canvas.pixels.fill(0);
    QPainter painter(&canvas.pixels);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QPoint(-area.left(), ascent - area.top()), text);
    return canvas;
}

// Appends one canvas row's runs of ink, moved by `left`, and widens bounds to them.
void ScanRow(const std::uint8_t* row, int width, int left, std::vector<std::int32_t>& runs, RECT& bounds)
{
    for (int x = 0; x < width;) {
        // Skip blank stretches eight pixels at a time.
        std::uint64_t eight = 0;
        if (x + 8 <= width && (std::memcpy(&eight, row + x, 8), (eight & 0x8080808080808080u) == 0)) {
            x += 8;
            continue;
        }
        if (!(row[x] & 0x80u)) {
            ++x;
            continue;
        }
        const int start = x;
        while (x < width && (row[x] & 0x80u)) ++x;
        runs.push_back(start + left);
        runs.push_back(x + left);
        bounds.left = std::min(bounds.left, start + left);
        bounds.right = std::max(bounds.right, x + left);
    }
}

void ScanCanvas(const GlyphCanvas& canvas, GlyphMask& glyph)
{
    RECT bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    std::vector<std::uint32_t> rowRuns;
    for (int y = 0; y < canvas.pixels.height(); ++y) {
        const std::size_t before = glyph.runs.size();
        ScanRow(canvas.pixels.constScanLine(y), canvas.pixels.width(), canvas.origin.x(), glyph.runs, bounds);
        if (glyph.runs.size() != before) {
            bounds.top = std::min(bounds.top, y + canvas.origin.y());
            bounds.bottom = y + canvas.origin.y() + 1;
        }
        rowRuns.push_back(static_cast<std::uint32_t>(before));
    }
    if (glyph.runs.empty()) return;
    glyph.bounds = bounds;
    // Keep only the ink rows' entries, plus the end marker.
    const int first = bounds.top - canvas.origin.y();
    const int last = bounds.bottom - canvas.origin.y();
    glyph.rowRuns.assign(rowRuns.begin() + first, rowRuns.begin() + last);
    glyph.rowRuns.push_back(static_cast<std::uint32_t>(glyph.runs.size()));
    glyph.runs.shrink_to_fit();
}

GlyphMask* TakenMark()
{
    static GlyphMask mark;
    return &mark;
}

}  // namespace

QFont FontFrom(const FontSettings& settings)
{
    QFont font(settings.family);
    font.setStyleHint(settings.styleHint, QFont::NoAntialias);
    font.setWeight(settings.weight);
    font.setItalic(settings.italic);
    font.setUnderline(settings.underline);
    font.setStrikeOut(settings.strikeOut);
    font.setKerning(false);
    font.setPixelSize(settings.pixelSize);
    return font;
}

FontSettings SettingsOf(const QFont& font)
{
    return FontSettings{font.family(), font.styleHint(), font.weight(), font.italic(), font.underline(), font.strikeOut(),
                        font.pixelSize()};
}

std::unique_ptr<GlyphMask> RasteriseGlyph(const QFont& font, int ascent, int descent, unsigned char character)
{
    auto glyph = std::make_unique<GlyphMask>();
    const QString text(QChar::fromLatin1(static_cast<char>(character)));
    glyph->advance = QFontMetrics(font).horizontalAdvance(text);
    const GlyphCanvas canvas = DrawOnCanvas(font, ascent, descent, text);
    if (!canvas.pixels.isNull()) ScanCanvas(canvas, *glyph);
    return glyph;
}

// --- preparation -----------------------------------------------------------------

namespace {

// The preparations whose threads may still be drawing. When the process ends
// through exit() (Qt's platform plugin does so the moment the display goes
// away), the toolkit's statics are torn down while such a thread may be inside
// QPainter; so exit first stops them all after their glyph in progress.
struct RunningPreparations {
    std::mutex lock;
    std::vector<std::jthread*> threads;
};

RunningPreparations& Running()
{
    // Never destroyed: the exit hook reads it after other statics are gone.
    static auto* running = new RunningPreparations;
    static const bool hooked = std::atexit([] {
        const std::lock_guard guard(Running().lock);
        for (std::jthread* thread : Running().threads) {
            thread->request_stop();
            if (thread->joinable()) thread->join();
        }
    }) == 0;
    (void)hooked;
    return *running;
}

}  // namespace

GlyphPreparation::GlyphPreparation(FontSettings settings, int ascent, int descent, std::string characters)
{
    // Started here rather than among the initialisers, so the slots exist first whatever the declaration order.
    m_thread = std::jthread(Run, std::move(settings), ascent, descent, std::move(characters), std::ref(m_slots));
    const std::lock_guard guard(Running().lock);
    Running().threads.push_back(&m_thread);
}

GlyphPreparation::~GlyphPreparation()
{
    {
        const std::lock_guard guard(Running().lock);
        std::erase(Running().threads, &m_thread);
    }
    m_thread.request_stop();
    Wait();
    for (auto& slot : m_slots) {
        GlyphMask* glyph = slot.load(std::memory_order_acquire);
        if (glyph != TakenMark()) delete glyph;
    }
}

std::unique_ptr<GlyphMask> GlyphPreparation::Take(unsigned char character)
{
    GlyphMask* glyph = m_slots[character].exchange(TakenMark(), std::memory_order_acq_rel);
    return std::unique_ptr<GlyphMask>(glyph == TakenMark() ? nullptr : glyph);
}

bool GlyphPreparation::IsReady(unsigned char character) const
{
    const GlyphMask* glyph = m_slots[character].load(std::memory_order_acquire);
    return glyph && glyph != TakenMark();
}

void GlyphPreparation::Wait()
{
    if (m_thread.joinable()) m_thread.join();
}

void GlyphPreparation::Run(std::stop_token stop, FontSettings settings, int ascent, int descent,
                           std::string characters, Slots& published) noexcept
{
    try {
        const QFont font = FontFrom(settings);
        for (char character : characters) {
            if (stop.stop_requested()) return;
            auto& slot = published[static_cast<unsigned char>(character)];
            if (slot.load(std::memory_order_acquire)) continue;
            std::unique_ptr<GlyphMask> glyph = RasteriseGlyph(font, ascent, descent, static_cast<unsigned char>(character));
            GlyphMask* expected = nullptr;
            if (slot.compare_exchange_strong(expected, glyph.get(), std::memory_order_acq_rel)) glyph.release();
        }
    } catch (...) {
        // Out of memory, or anything else the font code throws: whatever was
        // not prepared is rasterised on first use instead.
    }
}
