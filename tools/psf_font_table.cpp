// Build-time generator: turns a PC screen font (PSF1 or PSF2, optionally
// gzipped) with a unicode table into the 8x8 bitmap font table of Vexlo,
// indexed by the program's 8-bit characters read as Latin-1.
//
// usage: psf_font_table FONT.psf[.gz] OUTPUT.cpp
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

bool read_all(const std::string& path, std::vector<unsigned char>* out) {
    bool gz = path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0;
    FILE* f = gz ? popen(("gzip -dc '" + path + "'").c_str(), "r") : std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out->insert(out->end(), buf, buf + n);
    int status = gz ? pclose(f) : std::fclose(f);
    return status == 0;
}

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// Decodes one UTF-8 sequence at p (bounded by end); returns the code point, advances p.
std::uint32_t utf8(const unsigned char*& p, const unsigned char* end) {
    std::uint32_t c = *p++;
    int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (more) c &= 0x3F >> more;
    while (more-- > 0 && p < end) c = (c << 6) | (*p++ & 0x3F);
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FONT.psf[.gz] OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    std::vector<unsigned char> d;
    if (!read_all(argv[1], &d) || d.size() < 4) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::size_t glyphs = 0, height = 0, bytes_per_glyph = 0, width = 8, offset = 0;
    bool has_table = false, psf2 = false;
    if (d[0] == 0x36 && d[1] == 0x04) {
        glyphs = (d[2] & 1) ? 512 : 256;
        has_table = (d[2] & 6) != 0;
        height = bytes_per_glyph = d[3];
        offset = 4;
    } else if (d.size() >= 32 && le32(&d[0]) == 0x864AB572u) {
        psf2 = true;
        offset = le32(&d[8]);
        has_table = (le32(&d[12]) & 1) != 0;
        glyphs = le32(&d[16]);
        bytes_per_glyph = le32(&d[20]);
        height = le32(&d[24]);
        width = le32(&d[28]);
    } else {
        std::fprintf(stderr, "%s: %s is not a PSF font\n", argv[0], argv[1]);
        return 1;
    }
    std::size_t row_bytes = (width + 7) / 8;
    if (width != 8 || height != 8 || bytes_per_glyph != 8 || offset + glyphs * 8 > d.size()) {
        std::fprintf(stderr, "%s: %s is not an 8x8 font\n", argv[0], argv[1]);
        return 1;
    }
    (void)row_bytes;

    // Which glyph shows each code point; without a table glyph i shows i.
    std::map<std::uint32_t, std::size_t> glyph_of;
    if (has_table) {
        const unsigned char* p = d.data() + offset + glyphs * bytes_per_glyph;
        const unsigned char* end = d.data() + d.size();
        for (std::size_t g = 0; g < glyphs && p < end; ++g) {
            bool in_sequence = false;  // combining sequences do not name a single character
            if (psf2) {
                while (p < end && *p != 0xFF) {
                    if (*p == 0xFE) {
                        in_sequence = true;
                        ++p;
                        continue;
                    }
                    std::uint32_t c = utf8(p, end);
                    if (!in_sequence) glyph_of.emplace(c, g);
                }
                ++p;
            } else {
                while (p + 1 < end) {
                    std::uint32_t c = p[0] | (p[1] << 8);
                    p += 2;
                    if (c == 0xFFFF) break;
                    if (c == 0xFFFE)
                        in_sequence = true;
                    else if (!in_sequence)
                        glyph_of.emplace(c, g);
                }
            }
        }
    } else {
        for (std::size_t g = 0; g < glyphs; ++g) glyph_of.emplace(std::uint32_t(g), g);
    }

    FILE* out = std::fopen(argv[2], "w");
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    std::fprintf(out,
                 "// Generated at build time from %s by tools/psf_font_table.cpp; do not edit.\n"
                 "#include \"platform/platform_internal.h\"\n\n"
                 "const std::uint8_t bitmap_font[256][8] = {\n",
                 argv[1]);
    auto lookup = [&](std::uint32_t c) -> const unsigned char* {
        auto it = glyph_of.find(c);
        return it == glyph_of.end() ? nullptr : d.data() + offset + it->second * bytes_per_glyph;
    };
    const unsigned char blank[8] = {};
    for (std::uint32_t c = 0; c < 256; ++c) {
        // Control characters draw nothing; a character the font lacks shows as the
        // replacement glyph (or '?') so that it stays visible.
        const unsigned char* g = blank;
        if (!(c < 32 || (c >= 127 && c < 160))) {
            g = lookup(c);
            if (!g) g = lookup(0xFFFD);
            if (!g) g = lookup('?');
            if (!g) g = blank;
        }
        std::fprintf(out, "    {");
        for (int r = 0; r < 8; ++r) std::fprintf(out, "0x%02x%s", g[r], r < 7 ? ", " : "");
        std::fprintf(out, "},  // %u\n", c);
    }
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
