/*
 * Checks that the last-receipt command prints a copy of the saved receipt on the till printer,
 * recorded into Caisse.log, and then makes the printer that was current before it current and the
 * default again. Before any receipt is saved, the command prints nothing and leaves win.ini
 * without a device entry.
 */
#include "platform/profile/profile.h"
#include "reportsfixture.h"

namespace VELLORA_TEST_FILE {

class LastReceipt : public reportstest::TillReports {};

TEST_F(LastReceipt, CopyOnTheTillPrinter) {
    // Before any receipt: nothing at all.
    openers().MnuDernierTicket();
    EXPECT_EQ(root.read("Caisse.log"), "");
    EXPECT_EQ(profile::GetPrivateProfileString("windows", "device", "-", "win.ini"), "-");
    EXPECT_EQ(print::printer().DeviceName(), "record:" + root.path("Caisse.log"));

    // The rental printer is made current first, so the command has to switch to the till printer
    // and then back.
    print::setPrinter("record:" + root.path("Location.log"));
    GlbDernierTicket = "Vellora Sports\rSkis   300.00\r";
    openers().MnuDernierTicket();
    openers().MnuDernierTicket();
    QStringList textes;
    // Each "text" record is cut down to its font, its size and its text, and each other record to
    // its first two fields, so the comparison ignores positions.
    for (const QString& line : QString::fromUtf8(root.read("Caisse.log")).split('\n')) {
        if (line.startsWith("text"))
            textes << line.section("\tfont=", 1, 1).section('\t', 0, 1) + '|' +
                          line.section("\ttext=", 1);
        else if (!line.isEmpty())
            textes << line.section('\t', 0, 1);
    }
    const QStringList copie = {"document\torientation=1", "Courier New\tsize=10|Copie",
                               "Courier New\tsize=10|Vellora Sports",
                               "Courier New\tsize=10|Skis   300.00", "enddoc"};
    // Two calls print two identical documents, each headed "Copie", and the saved receipt is left
    // unchanged.
    EXPECT_EQ(textes, copie + copie);
    EXPECT_EQ(GlbDernierTicket, "Vellora Sports\rSkis   300.00\r");
    // The rental printer is current and the default again.
    EXPECT_EQ(print::printer().DeviceName(), "record:" + root.path("Location.log"));
    EXPECT_EQ(profile::GetPrivateProfileString("windows", "device", "-", "win.ini"),
              "Location.log");
    EXPECT_EQ(root.read("Location.log"), "");
}

} // namespace
