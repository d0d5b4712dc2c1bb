// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawingcontext.h"

#include "glyphs.h"

#include <QFontMetrics>

#include <algorithm>
#include <string>
#include <system_error>

namespace {

QFont::StyleHint StyleHintFor(std::uint8_t pitchAndFamily)
{
    switch (pitchAndFamily & 0xF0) {
    case 0x10: return QFont::Serif;       // roman
    case 0x20: return QFont::SansSerif;   // swiss
    case 0x30: return QFont::Monospace;   // modern
    case 0x40: return QFont::Cursive;     // script
    case 0x50: return QFont::Decorative;  // decorative
    default: return QFont::AnyStyle;
    }
}

int CellOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// The largest pixel size whose cell is at most `cell` pixels tall (at least 1).
void FitCell(QFont& font, int cell)
{
    font.setPixelSize(cell);
    const int measured = std::max(1, CellOf(font));
    int size = std::max(1, static_cast<int>(static_cast<long long>(cell) * cell / measured));
    font.setPixelSize(size);
    for (int step = 0; step < 16 && size > 1 && CellOf(font) > cell; ++step) font.setPixelSize(--size);
    for (int step = 0; step < 16; ++step) {
        font.setPixelSize(size + 1);
        if (CellOf(font) > cell) break;
        ++size;
    }
    font.setPixelSize(size);
}

}  // namespace

CFont::CFont() = default;

// Destroying the preparation stops its thread.
CFont::~CFont() = default;

bool CFont::CreateFontA(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
                        std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                        std::uint8_t /*charSet*/, std::uint8_t /*outPrecision*/, std::uint8_t /*clipPrecision*/,
                        std::uint8_t /*quality*/, std::uint8_t pitchAndFamily, const char* faceName)
{
    DeleteObject();
    // Beyond this a single glyph would need more memory than any screen justifies.
    constexpr int kLargestCell = 16384;
    if (height > kLargestCell || height < -kLargestCell) return false;

    FontSettings settings;
    settings.family = QString::fromLatin1(faceName ? faceName : "");
    settings.styleHint = StyleHintFor(pitchAndFamily);
    settings.weight = static_cast<QFont::Weight>(weight <= 0 ? 400 : std::min(weight, 1000));
    settings.italic = italic != 0;
    settings.underline = underline != 0;
    settings.strikeOut = strikeOut != 0;
    auto font = std::make_unique<QFont>(FontFrom(settings));
    if (height > 0) {
        FitCell(*font, height);
    } else {
        font->setPixelSize(height < 0 ? -height : 16);
    }
    const QFontMetrics metrics(*font);
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    // Whole pixel sizes cannot hit every cell height; the pixel or two left
    // over goes to the leading above the characters, so the cell is exact.
    if (height > 0) m_ascent = std::max(m_ascent, height - m_descent);
    m_font = std::move(font);
    return true;
}

bool CFont::DeleteObject()
{
    m_preparation.reset();
    const bool was = m_font != nullptr;
    m_font.reset();
    m_ascent = m_descent = 0;
    for (auto& glyph : m_glyphs) glyph.reset();
    return was;
}

const GlyphMask& CFont::Glyph(unsigned char character) const
{
    static const GlyphMask blank;
    if (!m_font) return blank;
    auto& glyph = m_glyphs[character];
    if (glyph) return *glyph;
    if (m_preparation) glyph = m_preparation->Take(character);
    if (!glyph) glyph = RasteriseGlyph(*m_font, m_ascent, m_descent, character);
    return *glyph;
}

void CFont::PrepareGlyphs(std::string_view characters)
{
    m_preparation.reset();
    if (!m_font) return;
    std::string wanted;
    for (char character : characters)
        if (!m_glyphs[static_cast<unsigned char>(character)]) wanted += character;
    if (wanted.empty()) return;
    try {
        m_preparation = std::make_unique<GlyphPreparation>(SettingsOf(*m_font), m_ascent, m_descent, std::move(wanted));
    } catch (const std::system_error&) {
        // No thread to be had: every glyph is rasterised on first use, as without a preparation.
    }
}

void CFont::WaitForPreparedGlyphs()
{
    if (m_preparation) m_preparation->Wait();
}

bool CFont::IsGlyphReady(unsigned char character) const
{
    return m_glyphs[character] || (m_preparation && m_preparation->IsReady(character));
}
