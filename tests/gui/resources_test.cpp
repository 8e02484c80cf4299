// The executable's resources as Windows reads them: this test links the same
// resource object as numvox.exe and inspects its own module.

// Wide resource-type constants (RT_ICON and the rest).
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwctype>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/author.h"
#include "resources/version.h"

namespace {

HMODULE Self() { return GetModuleHandleW(nullptr); }

// The bytes of a resource of this module; empty when it is missing.
std::string_view ResourceBytes(const wchar_t* name, const wchar_t* type) {
  HRSRC info = FindResourceW(Self(), name, type);
  if (!info) return {};
  HGLOBAL loaded = LoadResource(Self(), info);
  if (!loaded) return {};
  return {static_cast<const char*>(LockResource(loaded)), SizeofResource(Self(), info)};
}

std::wstring Widen(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

struct TGdiObject {
  HGDIOBJ Handle;
  explicit TGdiObject(HANDLE handle) : Handle(static_cast<HGDIOBJ>(handle)) {}
  ~TGdiObject() { if (Handle) DeleteObject(Handle); }
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;
};

// ---------------------------------------------------------------------------
// Title-button bitmaps: 20x20, 16 colours, pixel for pixel these rows
// (top row first, '#' black, '.' white).

struct ButtonCase {
  const wchar_t* Name;
  const char* Rows[20];
};

const ButtonCase kButtons[] = {
    {L"CLOSEBUTTON",
     {"......########......", "....############....", "...###........###...",
      "..##............##..", ".##..............##.", "###..##......##..###",
      "##...###....###...##", "##....###..###....##", "##.....######.....##",
      "##......####......##", "##......####......##", "##.....######.....##",
      "##....###..###....##", "##...###....###...##", "###..##......##..###",
      ".##..............##.", "..##............##..", "...###........###...",
      "....############....", "......########......"}},
    {L"MINIMISEBUTTON",
     {"......########......", "....############....", "...###........###...",
      "..##............##..", ".##..............##.", "###..............###",
      "##................##", "##................##", "##................##",
      "##................##", "##................##", "##................##",
      "##...##########...##", "##...##########...##", "###..............###",
      ".##..............##.", "..##............##..", "...###........###...",
      "....############....", "......########......"}},
    {L"ABOUTBUTTON",
     {"......########......", "....############....", "...###........###...",
      "..##............##..", ".##.....####.....##.", "###.....####.....###",
      "##......####......##", "##................##", "##................##",
      "##......####......##", "##......####......##", "##......####......##",
      "##......####......##", "##......####......##", "###.....####.....###",
      ".##.....####.....##.", "..##............##..", "...###........###...",
      "....############....", "......########......"}},
};

TEST(Resources, ButtonBitmapsMatchTheirRows) {
  for (const auto& c : kButtons) {
    SCOPED_TRACE(std::string(c.Name, c.Name + wcslen(c.Name)));

    TGdiObject bitmap(LoadImageW(Self(), c.Name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(bitmap.Handle, nullptr);
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(bitmap.Handle, sizeof section, &section), int{sizeof section});
    EXPECT_EQ(section.dsBmih.biWidth, 20);
    EXPECT_EQ(section.dsBmih.biHeight, 20);
    EXPECT_EQ(section.dsBmih.biBitCount, 4);

    // Read the pixels back as 32-bit colours, top row first.
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = 20;
    request.bmiHeader.biHeight = -20;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<std::uint32_t> pixels(20 * 20);
    HDC screen = GetDC(nullptr);
    int lines = GetDIBits(screen, static_cast<HBITMAP>(bitmap.Handle), 0, 20, pixels.data(),
                          &request, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    ASSERT_EQ(lines, 20);

    for (int y = 0; y < 20; ++y) {
      std::string row;
      for (int x = 0; x < 20; ++x) {
        std::uint32_t rgb = pixels[y * 20 + x] & 0xFFFFFF;
        row += rgb == 0x000000 ? '#' : rgb == 0xFFFFFF ? '.' : '?';
      }
      EXPECT_EQ(row, c.Rows[y]) << "row " << y;
    }
    // The transparent colour of a picture is that of its bottom-left pixel.
    EXPECT_EQ(pixels[19 * 20] & 0xFFFFFF, 0xFFFFFFu);
  }
}

// ---------------------------------------------------------------------------
// Main icon: six images, each size at 8 bits per pixel as a bitmap with its
// mask and at 32 as PNG, which Windows reads in icons since Vista (32-bit
// RGBA, the mask taken from the alpha).

#pragma pack(push, 2)
struct TGroupIconEntry {
  BYTE Width, Height, ColourCount, Reserved;
  WORD Planes, BitCount;
  DWORD BytesInRes;
  WORD Id;
};
struct TGroupIconHeader {
  WORD Reserved, Type, Count;
};
#pragma pack(pop)

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// An icon image's size and bits per pixel as its own header gives them.
struct TImageHeader {
  bool Png;
  int Width, Height, Bits;
};

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// A PNG's IHDR comes first: its length, "IHDR", width, height (big-endian),
// bit depth, colour type (6 is RGBA: four samples a pixel). A bitmap's height
// counts the colour bitmap and the mask together.
TImageHeader ReadImageHeader(std::string_view image) {
  if (image.starts_with(kPngSignature)) {
    EXPECT_GE(image.size(), 26u);
    if (image.size() < 26) return {true, 0, 0, 0};
    EXPECT_EQ(image.substr(12, 4), "IHDR");
    EXPECT_EQ(image[25], 6) << "colour type: not RGBA";
    return {true, static_cast<int>(BigEndian32(image, 16)), static_cast<int>(BigEndian32(image, 20)),
            4 * image[24]};
  }
  BITMAPINFOHEADER bits{};
  EXPECT_GE(image.size(), sizeof bits);
  std::memcpy(&bits, image.data(), std::min(image.size(), sizeof bits));
  EXPECT_EQ(bits.biHeight % 2, 0);
  return {false, static_cast<int>(bits.biWidth), static_cast<int>(bits.biHeight / 2), bits.biBitCount};
}

// The icon drawn by Windows over a magenta ground, top row first, as 0xRRGGBB.
std::vector<std::uint32_t> Drawn(HICON icon, int size) {
  constexpr std::uint32_t kGround = 0xFF00FF;
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = size;
  format.bmiHeader.biHeight = -size;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  TGdiObject canvas(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!canvas.Handle) return {};
  auto* pixels = static_cast<std::uint32_t*>(bits);
  std::fill(pixels, pixels + size * size, kGround);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, canvas.Handle);
  DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
  GdiFlush();
  SelectObject(dc, previous);
  DeleteDC(dc);
  std::vector<std::uint32_t> drawn(pixels, pixels + size * size);
  for (std::uint32_t& pixel : drawn) pixel &= 0xFFFFFF;
  return drawn;
}

TEST(Resources, MainIconHasSixImages) {
  std::string_view group = ResourceBytes(L"MAINICON", RT_GROUP_ICON);
  ASSERT_GE(group.size(), sizeof(TGroupIconHeader));
  TGroupIconHeader header;
  std::memcpy(&header, group.data(), sizeof header);
  EXPECT_EQ(header.Type, 1);
  ASSERT_EQ(header.Count, 6);
  ASSERT_EQ(group.size(), sizeof header + header.Count * sizeof(TGroupIconEntry));

  std::set<std::pair<int, int>> found;  // (size, bits per pixel) of the images themselves
  for (int i = 0; i < header.Count; ++i) {
    TGroupIconEntry entry;
    std::memcpy(&entry, group.data() + sizeof header + i * sizeof entry, sizeof entry);
    SCOPED_TRACE(testing::Message() << "image " << i << ": " << int{entry.Width} << " px, "
                                    << entry.BitCount << " bpp");
    EXPECT_EQ(entry.Width, entry.Height);

    std::string_view image = ResourceBytes(MAKEINTRESOURCEW(entry.Id), RT_ICON);
    EXPECT_EQ(image.size(), entry.BytesInRes);
    const TImageHeader own = ReadImageHeader(image);
    EXPECT_EQ(own.Width, entry.Width);
    EXPECT_EQ(own.Height, entry.Width);
    EXPECT_EQ(own.Bits, entry.BitCount);
    EXPECT_EQ(own.Png, own.Bits == 32) << "the 32-bit images are PNG, the 8-bit ones bitmaps";
    found.insert({own.Width, own.Bits});

    HICON icon = CreateIconFromResourceEx(
        reinterpret_cast<BYTE*>(const_cast<char*>(image.data())), static_cast<DWORD>(image.size()),
        TRUE, 0x00030000, entry.Width, entry.Width, LR_DEFAULTCOLOR);
    ASSERT_NE(icon, nullptr) << "Windows cannot read the image";
    // Drawn, the corner is see-through and the middle is the picture's own
    // (at 48 and 32 px a blue word, at 16 px the ellipse's pale yellow).
    const int size = entry.Width;
    const std::vector<std::uint32_t> drawn = Drawn(icon, size);
    DestroyIcon(icon);
    ASSERT_EQ(drawn.size(), std::size_t(size * size));
    EXPECT_EQ(drawn[0], 0xFF00FFu) << "top-left corner";
    EXPECT_EQ(drawn[size * size - 1], 0xFF00FFu) << "bottom-right corner";
    EXPECT_EQ(drawn[(size / 2) * size + size / 2], size == 16 ? 0xFFFFD5u : 0x0000FFu) << "centre";
  }
  const std::set<std::pair<int, int>> expected = {{48, 8}, {48, 32}, {32, 8},
                                                  {32, 32}, {16, 8}, {16, 32}};
  EXPECT_EQ(found, expected);
}

// ---------------------------------------------------------------------------
// Version record.

class VersionRecord : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    ASSERT_GT(size, 0u) << "no version record";
    FData.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, FData.data()));
  }

  // The value at a query path, or nullptr with length 0.
  const void* Query(const wchar_t* path, UINT& length) {
    void* value = nullptr;
    length = 0;
    if (!VerQueryValueW(FData.data(), path, &value, &length)) return nullptr;
    return value;
  }

  std::vector<char> FData;
};

TEST_F(VersionRecord, FixedPart) {
  UINT length = 0;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\", length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  // major.minor.patch.0, each part in 16 bits
  constexpr DWORD kMajorMinor = NUMVOX_VERSION_MAJOR << 16 | NUMVOX_VERSION_MINOR;
  constexpr DWORD kPatch = NUMVOX_VERSION_PATCH << 16;
  EXPECT_EQ(fixed->dwFileVersionMS, kMajorMinor);
  EXPECT_EQ(fixed->dwFileVersionLS, kPatch);
  EXPECT_EQ(fixed->dwProductVersionMS, kMajorMinor);
  EXPECT_EQ(fixed->dwProductVersionLS, kPatch);
  EXPECT_EQ(fixed->dwFileType, DWORD{VFT_APP});
  EXPECT_EQ(fixed->dwFileOS, DWORD{VOS__WINDOWS32});
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);
}

TEST_F(VersionRecord, OnePolishTranslationInCodePage1250) {
  UINT length = 0;
  const auto* pairs = static_cast<const WORD*>(Query(L"\\VarFileInfo\\Translation", length));
  ASSERT_NE(pairs, nullptr);
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(pairs[0], 0x0415);
  EXPECT_EQ(pairs[1], 1250);
}

struct VersionStringCase {
  const wchar_t* Name;
  std::wstring Value;
};

const VersionStringCase kVersionStrings[] = {
    {L"FileDescription", L"Zamiana kwoty podanej cyframi na s\u0142own\u0105"},
    {L"FileVersion", Widen(NUMVOX_FILE_VERSION_TEXT)},
    {L"ProductVersion", Widen(NUMVOX_FILE_VERSION_TEXT)},
    {L"OriginalFilename", L"numvox.exe"},
    // The author settings.
    {L"CompanyName", Widen(NUMVOX_AUTHOR_NAME)},
    {L"LegalCopyright", Widen(NUMVOX_COPYRIGHT)},
    // Present and empty.
    {L"InternalName", L""},
    {L"LegalTrademarks", L""},
    {L"ProductName", L""},
    {L"Comments", L""},
};

TEST_F(VersionRecord, Strings) {
  for (const auto& c : kVersionStrings) {
    std::wstring path = std::wstring(L"\\StringFileInfo\\041504E2\\") + c.Name;
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    UINT length = 0;
    const auto* text = static_cast<const wchar_t*>(Query(path.c_str(), length));
    ASSERT_NE(text, nullptr) << "missing";
    // length counts the terminating null when there is one.
    std::wstring value(text, length);
    if (!value.empty() && value.back() == L'\0') value.pop_back();
    EXPECT_TRUE(value == c.Value) << "the value differs";
  }
}

// ---------------------------------------------------------------------------
// Form layouts and manifest.

struct LayoutCase {
  const wchar_t* Name;
  const char* Object;  // the first object the text declares
};

const LayoutCase kLayouts[] = {
    {L"TFORM1", "object Form1: TForm1"},
    {L"TFORM2", "object Form2: TForm2"},
};

TEST(Resources, FormLayoutsAreEmbeddedInWindows1250) {
  for (const auto& c : kLayouts) {
    SCOPED_TRACE(c.Object);
    std::string_view text = ResourceBytes(c.Name, RT_RCDATA);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find(c.Object), std::string_view::npos);
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF")) << "UTF-8 byte order mark";

    int size = static_cast<int>(text.size());
    EXPECT_GT(MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0), 0)
        << "not Windows-1250";
    // Polish letters in UTF-8 would still read as UTF-8: the text was not converted.
    bool ascii = std::all_of(text.begin(), text.end(), [](char ch) { return ch >= 0; });
    if (!ascii) {
      EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0), 0)
          << "the text is still UTF-8";
    }
  }
}

TEST(Resources, ManifestRequestsCommonControls6) {
  std::string_view manifest = ResourceBytes(CREATEPROCESS_MANIFEST_RESOURCE_ID,
                                            RT_MANIFEST);
  ASSERT_FALSE(manifest.empty());
  EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\""), std::string_view::npos);

  // The effect: the loader binds comctl32 to the side-by-side assembly of
  // version 6 rather than the system's version 5 (Wine's DllGetVersion says 5
  // for both, so the file the module was loaded from is what tells).
  HMODULE controls = LoadLibraryW(L"comctl32.dll");
  ASSERT_NE(controls, nullptr);
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(controls, path, MAX_PATH), 0u);
  std::wstring loaded = path;
  std::transform(loaded.begin(), loaded.end(), loaded.begin(), towlower);
  EXPECT_NE(loaded.find(L"microsoft.windows.common-controls_6595b64144ccf1df_6.0."),
            std::wstring::npos)
      << std::string(loaded.begin(), loaded.end());
  FreeLibrary(controls);
}

}  // namespace
