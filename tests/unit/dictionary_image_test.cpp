// The in-memory dictionary image behind whole naming calls: a file that
// changes, goes, is cut short or is replaced between calls is read as it is
// now; a path that is no regular file is refused at once; threads that start
// together on a file nobody has read yet all get the same answers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/state.h"
#include "naming_call.h"

namespace {

namespace fs = std::filesystem;
using lexorin_test::Name;
using lexorin_test::NamingResult;

const char* const kEthanol =
    "ethanol\n\n\n  3  2  0  0  0  0  0  0  0  0999 V2000\n"
    "   -1.2990   -0.2500    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000    0.5000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2990   -0.2500    0.0000 O   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  1  0\n  2  3  1  0\nM  END\n";

// Naphthalene: a ring system looked up by its key in the index.
const char* const kNaphthalene =
    "naphthalene\n\n\n 10 11  0  0  0  0  0  0  0  0999 V2000\n"
    "    0.0000    1.4000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "   -1.2124    0.7000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "   -1.2124   -0.7000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    0.0000   -1.4000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2124   -0.7000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    1.2124    0.7000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    2.4249    1.4000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    3.6373    0.7000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    3.6373   -0.7000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "    2.4249   -1.4000    0.0000 C   0  0  0  0  0  0  0  0  0  0  0  0\n"
    "  1  2  2  0\n  2  3  1  0\n  3  4  2  0\n  4  5  1  0\n  5  6  2  0\n  6  1  1  0\n"
    "  6  7  1  0\n  7  8  2  0\n  8  9  1  0\n  9 10  2  0\n 10  5  1  0\nM  END\n";

const std::string kErr310 = "ERR-310 = I cannot find/open your dictionary file RQDIX**.VKT.";

using Bytes = std::vector<char>;

Bytes BuiltDictionary() {
    std::ifstream in(LEXORIN_TEST_DICT_DIR "/RQDIX41.VKT", std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A fresh directory (removed at the end) for dictionaries nobody has read yet.
struct Dir {
    fs::path dir;
    Dir() {
        char tmpl[] = "/tmp/lexorin-image-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    ~Dir() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path File() const { return dir / "RQDIX41.VKT"; }
    std::string str() const { return dir.string(); }
};

// The answer a call gives for structure with a dictionary of these bytes
// read for the first time (a file of its own that no call has seen).
NamingResult FreshAnswer(const char* structure, const Bytes& bytes) {
    Dir d;
    WriteFile(d.File(), bytes);
    return Name(structure, "MOLFILE", d.str().c_str());
}

void ExpectSame(const NamingResult& got, const NamingResult& want) {
    EXPECT_EQ(got.result, want.result);
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.cas, want.cas);
    EXPECT_EQ(got.locants, want.locants);
    EXPECT_EQ(got.notes, want.notes);
}

// The full dictionary and three damaged forms of it, each giving ethanol an
// answer of its own: cut after the index word, cut to nothing, and the same
// size with the index word zeroed (no group fragments, so ethanol fails).
struct Versions {
    Bytes full = BuiltDictionary();
    Bytes cut = Bytes(full.begin(), full.begin() + 4);
    Bytes empty;
    Bytes zeroedIndex = [this] {
        Bytes b = full;
        for (int i = 0; i < 4; ++i) b[i] = 0;
        return b;
    }();
};

// Zero bytes after the last section (a padded copy of the dictionary): the
// last section ends at the first zero-length record, so the padding adds one
// refused record to the image, not one per two bytes, is not read beyond
// it, and every answer is that of the unpadded file.
TEST(DictionaryImage, ZeroPaddingAfterTheLastSectionAddsNoRecords) {
    const Bytes full = BuiltDictionary();
    ASSERT_FALSE(full.empty());
    Bytes padded = full;
    padded.resize(full.size() + (std::size_t{4} << 20), '\0');
    Dir plain, pad;
    WriteFile(plain.File(), full);
    WriteFile(pad.File(), padded);
    auto fullImage = lexorin::LoadDictImage(plain.File().c_str());
    auto paddedImage = lexorin::LoadDictImage(pad.File().c_str());
    ASSERT_NE(fullImage, nullptr);
    ASSERT_NE(paddedImage, nullptr);
    EXPECT_LE(paddedImage->Records.size(), fullImage->Records.size() + 1);
    EXPECT_EQ(paddedImage->Steps.size(), fullImage->Steps.size());
    // The padding is not even held: only the length field of the refused record.
    EXPECT_LE(paddedImage->Bytes.size(), fullImage->Bytes.size() + 2);
    const std::string salt =
        [] {
            std::ifstream in(LEXORIN_TEST_DATA_DIR "/end_to_end/pyridinehcl.mol", std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }();
    ASSERT_FALSE(salt.empty());
    for (const char* structure : {kEthanol, kNaphthalene, salt.c_str()}) {
        const NamingResult want = Name(structure, "MOLFILE", plain.str().c_str());
        EXPECT_EQ(want.result, 0) << want.name;
        ExpectSame(Name(structure, "MOLFILE", pad.str().c_str()), want);
    }
}

TEST(DictionaryImage, ChangesBetweenCallsAreSeen) {
    Versions v;
    ASSERT_GT(v.full.size(), 100u);
    const NamingResult named = FreshAnswer(kEthanol, v.full);
    ASSERT_EQ(named.name, "Ethanol");
    const NamingResult unnamed = FreshAnswer(kEthanol, v.zeroedIndex);
    ASSERT_NE(unnamed.name, named.name);

    Dir d;
    const std::string dir = d.str();
    WriteFile(d.File(), v.full);
    ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), named);

    // Rewritten in place with the same size; the modification time is set
    // apart so that even a coarse file clock tells the versions apart.
    WriteFile(d.File(), v.zeroedIndex);
    fs::last_write_time(d.File(), fs::last_write_time(d.File()) + std::chrono::seconds(10));
    ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), unnamed);

    // Truncated in place, then to nothing, then written back whole.
    {
        SCOPED_TRACE("cut");
        WriteFile(d.File(), v.cut);
        ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), FreshAnswer(kEthanol, v.cut));
    }
    {
        SCOPED_TRACE("empty");
        WriteFile(d.File(), v.empty);
        ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), FreshAnswer(kEthanol, v.empty));
        ExpectSame(Name(kNaphthalene, "MOLFILE", dir.c_str()), FreshAnswer(kNaphthalene, v.empty));
    }
    WriteFile(d.File(), v.full);
    ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), named);
    ExpectSame(Name(kNaphthalene, "MOLFILE", dir.c_str()), FreshAnswer(kNaphthalene, v.full));

    // Removed: the open fails.
    fs::remove(d.File());
    NamingResult gone = Name(kEthanol, "MOLFILE", dir.c_str());
    EXPECT_EQ(gone.result, 1);
    EXPECT_EQ(gone.name, kErr310);

    // Replaced by another file moved into its place, and back again.
    fs::path other = d.dir / "other";
    WriteFile(other, v.zeroedIndex);
    fs::rename(other, d.File());
    ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), unnamed);
    WriteFile(other, v.full);
    fs::rename(other, d.File());
    ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), named);
}

TEST(DictionaryImage, PathsThatAreNoRegularFileGive310AtOnce) {
    Dir d;
    const std::string dir = d.str();
    auto refused = [&](const char* label) {
        SCOPED_TRACE(label);
        // A call that blocked in the open would never come back; the guard
        // lets the test fail instead of hanging (the FIFO is opened for
        // writing to free such a call).
        auto call = std::async(std::launch::async, [&] { return Name(kEthanol, "MOLFILE", dir.c_str()); });
        if (call.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            int fd = open(d.File().c_str(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << "the call blocked on the dictionary path";
            call.wait();
            if (fd >= 0) close(fd);
            return;
        }
        NamingResult r = call.get();
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(r.name, kErr310);
        EXPECT_EQ(r.cas, kErr310);
    };

    fs::create_directory(d.File());
    refused("directory");
    fs::remove(d.File());

    ASSERT_EQ(mkfifo(d.File().c_str(), 0600), 0);
    refused("FIFO");
    fs::remove(d.File());

    fs::create_symlink("/dev/null", d.File());
    refused("device behind a symbolic link");
    fs::remove(d.File());

    // A symbolic link to a regular dictionary is followed.
    fs::create_symlink(fs::path(LEXORIN_TEST_DICT_DIR) / "RQDIX41.VKT", d.File());
    EXPECT_EQ(Name(kEthanol, "MOLFILE", dir.c_str()).name, "Ethanol");
}

// Eight threads start together on a dictionary that no call has read yet,
// while others keep naming with the built one; every answer is the one a
// single call gives.
TEST(DictionaryImage, ThreadsStartingTogetherOnANewFile) {
    Versions v;
    const NamingResult ethanol = Name(kEthanol, "MOLFILE", LEXORIN_TEST_DICT_DIR);
    const NamingResult naphthalene = Name(kNaphthalene, "MOLFILE", LEXORIN_TEST_DICT_DIR);
    ASSERT_EQ(ethanol.name, "Ethanol");
    Dir d;
    WriteFile(d.File(), v.full);
    const std::string dir = d.str();

    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < 40; ++i) {
                const bool odd = (i + t) % 2 == 1;
                const NamingResult& want = odd ? naphthalene : ethanol;
                const char* where = t % 4 == 3 ? LEXORIN_TEST_DICT_DIR : dir.c_str();
                bool guards = false;
                NamingResult r = Name(odd ? kNaphthalene : kEthanol, "MOLFILE", where, &guards);
                if (!guards || r.result != want.result || r.name != want.name || r.locants != want.locants)
                    ++wrong;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
}

// While threads name, another keeps moving one of two dictionaries into
// place: each call reads the one or the other whole, never a mixture and
// never an image that was dropped under it.
TEST(DictionaryImage, ReplacementWhileThreadsName) {
    Versions v;
    const NamingResult named = FreshAnswer(kEthanol, v.full);
    const NamingResult unnamed = FreshAnswer(kEthanol, v.zeroedIndex);
    Dir d;
    WriteFile(d.File(), v.full);
    const std::string dir = d.str();

    std::atomic<bool> done{false};
    std::atomic<int> wrong{0}, seenNamed{0}, seenUnnamed{0};
    std::thread replacer([&] {
        for (int i = 0; i < 200; ++i) {
            fs::path next = d.dir / ("next" + std::to_string(i));
            WriteFile(next, i % 2 ? v.full : v.zeroedIndex);
            fs::rename(next, d.File());
        }
        done = true;
    });
    std::vector<std::thread> namers;
    for (int t = 0; t < 4; ++t) {
        namers.emplace_back([&] {
            do {
                NamingResult r = Name(kEthanol, "MOLFILE", dir.c_str());
                if (r.name == named.name && r.locants == named.locants) ++seenNamed;
                else if (r.name == unnamed.name && r.result == unnamed.result) ++seenUnnamed;
                else if (++wrong == 1) ADD_FAILURE() << r.result << " " << r.name;
            } while (!done);
        });
    }
    replacer.join();
    for (std::thread& t : namers) t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(seenNamed.load() + seenUnnamed.load(), 0);
    // The last file moved into place is the full one.
    ExpectSame(Name(kEthanol, "MOLFILE", dir.c_str()), named);
}

// The readers on a file that a caller opened itself: closing it and opening
// another (which may well get the same FILE object) reads the other.
TEST(DictionaryImage, ReadersFollowTheOpenFile) {
    Versions v;
    Dir a, b;
    WriteFile(a.File(), v.full);
    WriteFile(b.File(), v.cut);
    lexorin::NamingState& s = lexorin::St();
    std::int32_t end = 0;
    const lexorin::byte componentKey[18] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

    s.DictFile = std::fopen(a.File().c_str(), "rb");
    ASSERT_NE(s.DictFile, nullptr);
    EXPECT_TRUE(lexorin::DictFindKey(componentKey, end));
    EXPECT_TRUE(lexorin::DictOpenGroupSection());
    std::fclose(s.DictFile);

    s.DictFile = std::fopen(b.File().c_str(), "rb");
    ASSERT_NE(s.DictFile, nullptr);
    EXPECT_FALSE(lexorin::DictFindKey(componentKey, end));
    EXPECT_FALSE(lexorin::DictOpenGroupSection());
    std::fclose(s.DictFile);
    s.DictFile = nullptr;
    EXPECT_FALSE(lexorin::DictFindKey(componentKey, end));

    // An image handed to the readers wins over an open file and is held
    // until it is taken back, even when the file behind it is gone.
    auto image = lexorin::LoadDictImage(a.File().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Bytes.size(), v.full.size());
    EXPECT_EQ(lexorin::LoadDictImage(a.File().c_str()), image);  // unchanged: the same image
    lexorin::UseDictImage(image);
    image.reset();
    fs::remove(a.File());
    EXPECT_EQ(lexorin::LoadDictImage(a.File().c_str()), nullptr);
    EXPECT_TRUE(lexorin::DictFindKey(componentKey, end));
    lexorin::UseDictImage(nullptr);
    EXPECT_FALSE(lexorin::DictFindKey(componentKey, end));
}

}  // namespace

namespace {

// Every record of the built dictionary read from the records parsed with the
// image and read from the bytes alone (an image without parsed records)
// leaves the same tables, name and position, also over tables that an
// earlier record filled.
TEST(DictionaryImage, ParsedRecordsReadAsTheBytes) {
    Versions v;
    Dir d;
    WriteFile(d.File(), v.full);
    auto parsed = lexorin::LoadDictImage(d.File().c_str());
    ASSERT_NE(parsed, nullptr);
    ASSERT_FALSE(parsed->Records.empty());
    auto bare = std::make_shared<lexorin::DictImage>();
    bare->Bytes = parsed->Bytes;

    struct Read {
        bool ok = false;
        std::int32_t next = 0;
        std::string name;
        std::vector<lexorin::byte> tables;
    };
    auto read = [](const std::shared_ptr<const lexorin::DictImage>& image, std::int32_t at, std::int32_t end,
                   lexorin::byte fill) {
        lexorin::UseDictImage(image);
        lexorin::DictionaryState& dict = lexorin::Dict();
        std::memset(static_cast<void*>(dict.Pattern), fill, sizeof dict.Pattern);
        lexorin::St().DictSectionEnd = end;
        lexorin::PString<200> name;
        Read r;
        r.next = at;
        r.ok = lexorin::ReadDictRecord(name, r.next);
        r.name = name.str();
        const auto* bytes = reinterpret_cast<const lexorin::byte*>(dict.Pattern);
        r.tables.assign(bytes, bytes + sizeof dict.Pattern);
        r.tables.push_back(dict.PatternAtomCount);
        return r;
    };
    int records = 0;
    for (const lexorin::DictRecordImage& rec : parsed->Records) {
        const std::int32_t end = static_cast<std::int32_t>(parsed->Bytes.size());
        for (lexorin::byte fill : {lexorin::byte{0}, lexorin::byte{0xA5}}) {
            Read a = read(parsed, rec.Offset, end, fill);
            Read b = read(bare, rec.Offset, end, fill);
            ASSERT_EQ(a.ok, b.ok) << rec.Offset;
            EXPECT_EQ(a.next, b.next) << rec.Offset;
            EXPECT_EQ(a.name, b.name) << rec.Offset;
            EXPECT_TRUE(a.tables == b.tables) << "tables differ after the record at " << rec.Offset;
            // A section end inside the record ends the scan in both.
            Read c = read(parsed, rec.Offset, rec.Next - 1, fill);
            Read e = read(bare, rec.Offset, rec.Next - 1, fill);
            EXPECT_FALSE(c.ok);
            EXPECT_FALSE(e.ok);
            EXPECT_EQ(c.next, e.next);
            EXPECT_TRUE(c.tables == e.tables);
        }
        ++records;
    }
    lexorin::UseDictImage(nullptr);
    lexorin::St().DictSectionEnd = 0;
    EXPECT_GT(records, 50);
}

}  // namespace
