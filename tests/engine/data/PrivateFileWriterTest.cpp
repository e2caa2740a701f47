/*
 * Checks a writer that may put files on disk after Write has returned. Reads through the writer
 * must already give the newest text, while reads that go straight to the disk are made only after
 * Flush or after the writer is destroyed, when pending writes are done.
 */
#include "engine/data/PrivateFileWriter.h"

#include "engine/core/Log.h"
#include "engine/data/TextFile.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string OnDisk(const std::filesystem::path& file) {
    std::string text;
    std::string whyNot;
    // A failed read returns its reason in parentheses, so a failed comparison shows why.
    return ReadTextFile(file, text, whyNot) ? text : "(" + whyNot + ")";
}

TEST(PrivateFileWriter, AFileReadsAsLastWrittenAndIsOnDiskWholeWhenTheWriterCloses) {
    test::TempDir temp;
    const std::filesystem::path consent = temp / "consent.json";
    const std::filesystem::path id = temp / "installation_id";
    {
        PrivateFileWriter writer;
        // Fifty quick writes to one path give reads the chance to overtake the disk; the last, 49,
        // must be what stays.
        for (int answer = 0; answer < 50; ++answer) {
            writer.Write(consent, "{\"answer\":" + std::to_string(answer) + "}");
            std::string text;
            std::string whyNot;
            ASSERT_TRUE(writer.Read(consent, text, whyNot)) << whyNot;
            EXPECT_EQ(text, "{\"answer\":" + std::to_string(answer) + "}") << "read before it is on disk";
        }
        writer.Write(id, "abc\n");
    }
    EXPECT_EQ(OnDisk(consent), "{\"answer\":49}");
    EXPECT_EQ(OnDisk(id), "abc\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 2) << "no temp file left";
}

TEST(PrivateFileWriter, AWriteThatCannotBeDoneNamesTheFileAndTheNextStillHappens) {
    test::TempDir temp;
    LogCapture log;
    PrivateFileWriter writer;
    writer.Write(temp / "missing/consent.json", "{}");
    // The failure is known only once the write has been tried, so the log is checked after this
    // wait.
    writer.Flush();
    EXPECT_TRUE(log.ContainsFragment(LogLevel::Error, (temp / "missing/consent.json").string()));
    std::string text;
    std::string whyNot;
    EXPECT_FALSE(writer.Read(temp / "missing/consent.json", text, whyNot)) << "a failed write is not kept as written";

    writer.Write(temp / "consent.json", "{}");
    writer.Flush();
    EXPECT_EQ(OnDisk(temp / "consent.json"), "{}");
}

}  // namespace
}  // namespace engine
