#include "NativePath.h"

#include "TextCodec.h"

#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace qm {
namespace {

std::u16string decodedWithSlashes(BytesView path)
{
    std::u16string text = DecodeGb18030(path);
    std::replace(text.begin(), text.end(), u'\\', u'/');
    return text;
}

std::vector<std::string> components(const std::string &path)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const auto slash = std::min(path.find('/', from), path.size());
        if (slash > from)
            parts.emplace_back(path.substr(from, slash - from));
        from = slash + 1;
    }
    return parts;
}

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

struct DirCloser
{
    void operator()(DIR *d) const { closedir(d); }
};

// The entry of `folder` that equals `name` ignoring ASCII case; the smallest such name
// when there are several, so the choice does not depend on the folder's order.
std::optional<std::string> findIgnoringCase(const std::string &folder, const std::string &name)
{
    std::unique_ptr<DIR, DirCloser> dir(opendir(folder.empty() ? "/" : folder.c_str()));
    if (!dir)
        return std::nullopt;
    std::optional<std::string> best;
    while (const dirent *entry = readdir(dir.get())) {
        const std::string_view candidate(entry->d_name);
        if (candidate == "." || candidate == ".." || !sameIgnoringAsciiCase(candidate, name))
            continue;
        if (!best || candidate < *best)
            best = std::string(candidate);
    }
    return best;
}

bool exists(const std::string &path, bool *isFolder)
{
    struct stat st
    {
    };
    if (stat(path.c_str(), &st) != 0)
        return false;
    *isFolder = S_ISDIR(st.st_mode);
    return true;
}

} // namespace

std::string NativeSpelling(BytesView path)
{
    return ToUtf8(decodedWithSlashes(path));
}

std::u16string DisplayPath(BytesView path)
{
    return decodedWithSlashes(path);
}

bool ClimbsOut(BytesView path)
{
    const std::u16string text = decodedWithSlashes(path);
    std::size_t from = 0;
    while (from <= text.size()) {
        const auto slash = std::min(text.find(u'/', from), text.size());
        if (text.compare(from, slash - from, u"..") == 0)
            return true;
        from = slash + 1;
    }
    return false;
}

CaseResolution ResolveIgnoringCase(const std::string &nativePath)
{
    const std::vector<std::string> parts = components(nativePath);
    std::string current = nativePath.starts_with('/') ? "" : ".";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        std::string next = current + "/" + parts[i];
        bool isFolder = false;
        if (!exists(next, &isFolder)) {
            const auto found = findIgnoringCase(current, parts[i]);
            if (!found || !exists(current + "/" + *found, &isFolder))
                return {next,
                        last ? CaseResolution::Missing::File : CaseResolution::Missing::Folder};
            next = current + "/" + *found;
        }
        if (!last && !isFolder)
            return {next, CaseResolution::Missing::Folder};
        current = std::move(next);
    }
    return {current, CaseResolution::Missing::Nothing};
}

} // namespace qm
