#pragma once

#include "common/qbe.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/lists.h"

// The client search: eleven criteria (name, first name, address, postal code, locality, phone,
// identity, country, each with its operator, then instructor, activity and provenance, always
// equal) turned into the client list query, left in GlbRequeteClient ordered by name and first
// name. It never refuses: without a criterion the query lists every client. Cancel leaves the
// query as it was.
class ClientRE : public ui::Form {
public:
    ClientRE();

    ui::Label* Label1 = new ui::Label(this, "Label1");
    ui::PictureBox* Picture2 = new ui::PictureBox(this, "Picture2");
    ui::TextBox* Text1 = new ui::TextBox(this, "Text1");
    ui::PictureBox* Picture102 = new ui::PictureBox(this, "Picture102");
    ui::TextBox* Text101 = new ui::TextBox(this, "Text101");
    ui::Label* Label2 = new ui::Label(this, "Label2");
    ui::PictureBox* Picture3 = new ui::PictureBox(this, "Picture3");
    ui::TextBox* Text2 = new ui::TextBox(this, "Text2");
    ui::PictureBox* Picture103 = new ui::PictureBox(this, "Picture103");
    ui::TextBox* Text102 = new ui::TextBox(this, "Text102");
    ui::Label* Label3 = new ui::Label(this, "Label3");
    ui::PictureBox* Picture4 = new ui::PictureBox(this, "Picture4");
    ui::TextBox* Text3 = new ui::TextBox(this, "Text3");
    ui::PictureBox* Picture104 = new ui::PictureBox(this, "Picture104");
    ui::TextBox* Text103 = new ui::TextBox(this, "Text103");
    ui::Label* Label4 = new ui::Label(this, "Label4");
    ui::PictureBox* Picture5 = new ui::PictureBox(this, "Picture5");
    ui::TextBox* Text4 = new ui::TextBox(this, "Text4");
    ui::PictureBox* Picture105 = new ui::PictureBox(this, "Picture105");
    ui::TextBox* Text104 = new ui::TextBox(this, "Text104");
    ui::Label* Label5 = new ui::Label(this, "Label5");
    ui::PictureBox* Picture6 = new ui::PictureBox(this, "Picture6");
    ui::TextBox* Text5 = new ui::TextBox(this, "Text5");
    ui::PictureBox* Picture106 = new ui::PictureBox(this, "Picture106");
    ui::TextBox* Text105 = new ui::TextBox(this, "Text105");
    ui::Label* Label6 = new ui::Label(this, "Label6");
    ui::PictureBox* Picture7 = new ui::PictureBox(this, "Picture7");
    ui::TextBox* Text6 = new ui::TextBox(this, "Text6");
    ui::PictureBox* Picture107 = new ui::PictureBox(this, "Picture107");
    ui::TextBox* Text106 = new ui::TextBox(this, "Text106");
    ui::Label* Label7 = new ui::Label(this, "Label7");
    ui::PictureBox* Picture8 = new ui::PictureBox(this, "Picture8");
    ui::TextBox* Text7 = new ui::TextBox(this, "Text7");
    ui::PictureBox* Picture108 = new ui::PictureBox(this, "Picture108");
    ui::TextBox* Text107 = new ui::TextBox(this, "Text107");
    ui::Label* Label8 = new ui::Label(this, "Label8");
    ui::PictureBox* Picture9 = new ui::PictureBox(this, "Picture9");
    ui::ComboBox* Combo1 = new ui::ComboBox(this, "Combo1");
    ui::PictureBox* Picture109 = new ui::PictureBox(this, "Picture109");
    ui::ComboBox* Combo2 = new ui::ComboBox(this, "Combo2");
    ui::Label* Label27 = new ui::Label(this, "Label27");
    ui::ComboBox* ComboMoniteur = new ui::ComboBox(this, "ComboMoniteur");
    ui::Label* Label26 = new ui::Label(this, "Label26");
    ui::ComboBox* Activite = new ui::ComboBox(this, "Activite");
    ui::Label* Label23 = new ui::Label(this, "Label23");
    ui::ComboBox* ProvenanceClient = new ui::ComboBox(this, "ProvenanceClient");

    ui::CommandButton* Ok = new ui::CommandButton(this, "Ok");
    ui::CommandButton* Cancel = new ui::CommandButton(this, "Cancel");

    // The search of Ok and F5: the query left in GlbRequeteClient, the window closed.
    void RechercherClient();
    // F5 searches, Esc closes; the other keys are the box's.
    void ToucheRechercheClient(int KeyCode);

protected:
    void Form_Load() override;

private:
    void placeControls();
    void ChargeListePays();

    common::qbe::Criteres criteres_;
};
