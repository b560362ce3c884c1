// Which closing screens are freed and which are kept for their next opening.

#include "shell/T_MainValidaForm.h"

#include "widgets/TPNForm.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(T_MainValidaForm, FreesByFormCountCaptionClassAndNameFragments)
{
    const struct {
        int Forms;
        const char *Caption;
        const char *Classe;
        const char *Nome;
        bool Libera;
    } casos[] = {
        { 50, "Atendimentos", "TfCad_NovoSuporte", "fCad_NovoSuporte", false },
        { 51, "Atendimentos", "TfCad_NovoSuporte", "fCad_NovoSuporte", true },
        { 5, "Atendimentos", "TfCad_NovoSuporteMultiplo", "fCad_NovoSuporteMultiplo", true },
        { 5, "Testes", "TfRel_Teste", "fRel_Teste", true },
        { 5, "Atendimentos #c2", "TfCad_NovoSuporte", "fCad_NovoSuporte", true },
        { 5, "Atendimentos#c2", "TfCad_NovoSuporte", "fCad_NovoSuporte", false },
        { 5, "Navegador", "Tf_Navegador", "fQualquer", true },
        { 5, "Navegador", "tf_navegador", "fQualquer", false }, // the class names are exact
        { 5, "Relatório", "TfRel_VisualizadorDinamicoBackground", "x", true },
        { 5, "Avisos", "TfOtr_PainelAviso", "fotr_painelaviso", true }, // fragments ignore case
        { 5, "Prévia", "TRLPreviewFormX", "x", true },
        { 5, "Agenda", "TfOtr_MinhaAgenda", "x", true },
        { 5, "Backup", "TfOtr_Backup", "fBackUp", true },
        { 5, "Matera", "TfCfg_ParametroMatera", "fCfg_ParametroMatera", true },
        { 5, "Clientes", "TfCad_ClienteSuporte", "fCad_ClienteSuporte", false },
    };
    for (const auto &caso : casos)
        EXPECT_EQ(T_MainValidaForm::FormObrigatorioFechamento(caso.Forms, QString::fromUtf8(caso.Caption),
                      QString::fromLatin1(caso.Classe), QString::fromLatin1(caso.Nome)),
            caso.Libera)
            << caso.Forms << ' ' << caso.Caption << ' ' << caso.Classe << ' ' << caso.Nome;
}

TEST(T_MainValidaForm, CountsTheLiveFormsOfTheApplication)
{
    std::vector<std::unique_ptr<TPNForm>> forms;
    while (TPNForm::Forms().size() < 50)
        forms.push_back(std::make_unique<TPNForm>());
    forms.front()->setObjectName(QStringLiteral("fCad_NovoSuporte"));
    EXPECT_FALSE(T_MainValidaForm::FormObrigatorioFechamento(forms.front().get()));
    forms.push_back(std::make_unique<TPNForm>());
    EXPECT_TRUE(T_MainValidaForm::FormObrigatorioFechamento(forms.front().get()));
}

} // namespace
