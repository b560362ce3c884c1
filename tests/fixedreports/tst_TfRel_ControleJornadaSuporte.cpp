// The workday control report's screen driven as a person does: lookup boxes typed into,
// pasted into, opened with F5 and their button; date boxes left with impossible dates; a
// period, the idle threshold and the model; each click of "Gerar" a new module and preview.

#include "JornadaTeste.h"

#include "data/dataset/TAbsMemDataSet.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/catalogue/TExecutorConsulta.h"
#include "widgets/TPNControles.h"
#include "fixedreports/TfRel_ControleJornadaSuporte.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestJornada;

namespace {

class TelaControleJornada : public TJornadaTeste {
protected:
    void SetUp() override
    {
        TJornadaTeste::SetUp();
        Batidas(kAna, kDia, { u"08:00"_s, u"12:00"_s, u"13:00"_s, u"18:00"_s });
        Batidas(kBruno, u"2026-03-03"_s, { u"08:00"_s, u"12:00"_s });
        Atendimento(kBruno, u"2026-03-03 08:01"_s, u"2026-03-03 11:59"_s);
        Atendimento(kBruno, u"2026-03-04 09:00"_s, u"2026-03-04 09:30"_s);
        FTela = new TfRel_ControleJornadaSuporte;
        FTela->resize(700, 400);
        FTela->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(FTela));
        FTela->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(FTela));
    }

    void TearDown() override
    {
        delete FTela.data();
        FecharJanelas();
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                return std::all_of(
                    FCriados.cbegin(), FCriados.cend(), [](const auto &m) { return m.isNull(); });
            },
            30000));
        TJornadaTeste::TearDown();
    }

    void Focar(QWidget *pControle)
    {
        pControle->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([pControle] { return pControle->hasFocus(); }));
    }

    void Digitar(QLineEdit *pEdit, const QString &pTexto)
    {
        Focar(pEdit);
        pEdit->home(false);
        QTest::keyClicks(pEdit, pTexto);
    }

    void Sair(QWidget *pControle)
    {
        QTest::keyClick(pControle, Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([pControle] { return !pControle->hasFocus(); }));
    }

    // Clicks "Gerar" and waits for the preview; the module it made, which the preview owns.
    TDMRel_ControleJornadaSuporte *Gerar()
    {
        const int janelas = Janelas().size();
        QTest::mouseClick(FTela->btnGerar, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([janelas] { return Janelas().size() == janelas + 1; }, 30000));
        if (Janelas().size() != janelas + 1)
            return nullptr;
        EXPECT_TRUE(Concluida(Ultima()));
        auto *modulo = qobject_cast<TDMRel_ControleJornadaSuporte *>(Ultima()->FDataModule.data());
        FCriados << modulo;
        return modulo;
    }

    static QStringList Linhas(TDataSet &pDados)
    {
        QStringList linhas;
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            linhas << pDados.FieldByName(u"FUNCIONARIO_NOME"_s).AsString() + u' '
                    + pDados.FieldByName(u"DATA"_s).DisplayText();
        return linhas;
    }

    QPointer<TfRel_ControleJornadaSuporte> FTela;
    QList<QPointer<TDMRel_ControleJornadaSuporte>> FCriados;
};

TEST_F(TelaControleJornada, EmptyFiltersReadEveryTechnicianAndDepartmentAndKeepEveryDay)
{
    EXPECT_EQ(FTela->Caption(), u"Relatório de Controle de Jornada e Suporte"_s);
    EXPECT_EQ(FTela->CmbBox_Modelo->currentText(), u"Sintetico"_s);
    TDMRel_ControleJornadaSuporte *modulo = Gerar();
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FFuncionario, 0);
    EXPECT_EQ(modulo->FDepartamento, 0);
    EXPECT_EQ(modulo->FOciosidade, 0);
    EXPECT_EQ(Linhas(*modulo->DataSet_Sintetico),
        (QStringList { u"ANA 02/03/2026"_s, u"BRUNO 03/03/2026"_s, u"BRUNO 04/03/2026"_s }));
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Controle de Jornada e Suporte - Sintetico #1"_s);
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaControleJornada, TypedAndPastedTextOtherThanDigitsNeverReachesTheBox)
{
    TPNButtonEdit *edit = FTela->BtnEd_Funcionario;
    Digitar(edit, u"1x2'; --"_s);
    EXPECT_EQ(edit->text(), u"12"_s);
    QApplication::clipboard()->setText(u"0 or 1=1"_s);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), u"12"_s);
    QApplication::clipboard()->setText(u"34"_s);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), u"1234"_s);
    // No technician 1234: the box and its label are emptied and the report reads everyone.
    Sair(edit);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(FTela->Lbl_Funcionario->text(), QString());
    Digitar(edit, u"12"_s);
    Sair(edit);
    EXPECT_EQ(FTela->Lbl_Funcionario->text(), u"CARLA"_s);
    TDMRel_ControleJornadaSuporte *modulo = Gerar();
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FFuncionario, kCarla);
    EXPECT_TRUE(Linhas(*modulo->DataSet_Sintetico).isEmpty());
}

TEST_F(TelaControleJornada, F5AndTheButtonOpenTheirLookupsAndACancelledOneChangesNothing)
{
    QStringList consultas;
    Variant resposta = Variant(kBruno);
    TExecutorConsulta::TSubstituto substituto([&](TConsultaGenerica &pConsulta, TAbsTransaction *) {
        consultas << pConsulta.vDefinicao.FormCaption;
        return resposta;
    });
    Focar(FTela->BtnEd_Funcionario);
    QTest::keyClick(FTela->BtnEd_Funcionario, Qt::Key_F5);
    EXPECT_EQ(FTela->BtnEd_Funcionario->text(), u"11"_s);
    EXPECT_EQ(FTela->Lbl_Funcionario->text(), u"BRUNO"_s);
    EXPECT_FALSE(FTela->BtnEd_Funcionario->hasFocus()) << "the choice moves on";

    resposta = Variant(kImplantacao);
    FTela->BtnEd_Departamento->Botao()->trigger();
    EXPECT_EQ(FTela->BtnEd_Departamento->text(), u"2"_s);
    EXPECT_EQ(FTela->Lbl_Departamento->text(), u"IMPLANTACAO"_s);

    resposta = Variant();
    Focar(FTela->BtnEd_Funcionario);
    QTest::keyClick(FTela->BtnEd_Funcionario, Qt::Key_F5);
    EXPECT_EQ(FTela->BtnEd_Funcionario->text(), u"11"_s);
    ASSERT_EQ(consultas.size(), 3);
    EXPECT_TRUE(consultas[0].contains(u"Suporte"_s)) << consultas[0].toStdString();

    TDMRel_ControleJornadaSuporte *modulo = Gerar();
    ASSERT_TRUE(modulo);
    EXPECT_EQ(modulo->FFuncionario, kBruno);
    EXPECT_EQ(modulo->FDepartamento, kImplantacao);
    EXPECT_TRUE(Linhas(*modulo->DataSet_Sintetico).isEmpty()) << "Bruno is not of that department";
}

TEST_F(TelaControleJornada, AnImpossibleDateIsRefusedOnExitAndAReversedPeriodIsNotApplied)
{
    Digitar(FTela->MkEd_DataIni, u"31022026"_s);
    QTest::keyClick(FTela->MkEd_DataIni, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !FDialogos.Dialogos.isEmpty(); }));
    EXPECT_TRUE(FDialogos.Dialogos.constFirst().contains(u"Data invalida!"_s))
        << FDialogos.Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(FTela->MkEd_DataIni->hasFocus());
    FDialogos.Dialogos.clear();

    struct TCaso {
        const char *Inicio;
        const char *Fim;
        TDateTime DataIni;
        TDateTime DataFim;
        QStringList Linhas;
    };
    const QStringList todos { u"ANA 02/03/2026"_s, u"BRUNO 03/03/2026"_s, u"BRUNO 04/03/2026"_s };
    const TCaso casos[] = {
        { "10032026", "01032026", 0, 0, todos },
        { "03032026", "", 0, 0, todos },
        { "03032026", "04032026", Rtl::EncodeDate(2026, 3, 3), Rtl::EncodeDate(2026, 3, 4),
            { u"BRUNO 03/03/2026"_s, u"BRUNO 04/03/2026"_s } },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Inicio + std::string(" ") + caso.Fim);
        FTela->MkEd_DataIni->clear();
        FTela->MkEd_DataFim->clear();
        Digitar(FTela->MkEd_DataIni, QString::fromLatin1(caso.Inicio));
        Digitar(FTela->MkEd_DataFim, QString::fromLatin1(caso.Fim));
        Sair(FTela->MkEd_DataFim);
        TDMRel_ControleJornadaSuporte *modulo = Gerar();
        ASSERT_TRUE(modulo);
        EXPECT_EQ(modulo->FDataIni, caso.DataIni);
        EXPECT_EQ(modulo->FDataFim, caso.DataFim);
        EXPECT_EQ(Linhas(*modulo->DataSet_Sintetico), caso.Linhas);
    }
    EXPECT_TRUE(FDialogos.Dialogos.isEmpty()) << FDialogos.Dialogos.join(u'\n').toStdString();
}

TEST_F(TelaControleJornada, ThresholdAndModelReachTheModuleAndEachClickMakesANewPreview)
{
    Focar(FTela->SpnEd_Ociosidade);
    QTest::keyClick(FTela->SpnEd_Ociosidade, Qt::Key_Up);
    QTest::keyClick(FTela->SpnEd_Ociosidade, Qt::Key_Up);
    EXPECT_EQ(FTela->SpnEd_Ociosidade->value(), 10);
    Focar(FTela->CmbBox_Modelo);
    QTest::keyClick(FTela->CmbBox_Modelo, Qt::Key_Down);
    EXPECT_EQ(FTela->CmbBox_Modelo->currentText(), u"Analitico"_s);
    TDMRel_ControleJornadaSuporte *primeiro = Gerar();
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->FOciosidade, 10);
    // Ana's day is all idle and Bruno's second day has no presence: both stay; his first day,
    // attended throughout, goes.
    QStringList dias = Linhas(*primeiro->DataSet_Analitico);
    dias.removeDuplicates();
    EXPECT_EQ(dias, (QStringList { u"ANA 02/03/2026"_s, u"BRUNO 04/03/2026"_s }));
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Controle de Jornada e Suporte - Analitico #1"_s);

    QTest::keyClick(FTela->CmbBox_Modelo, Qt::Key_Down);
    TDMRel_ControleJornadaSuporte *segundo = Gerar();
    ASSERT_TRUE(segundo);
    EXPECT_NE(primeiro, segundo);
    EXPECT_EQ(Janelas().size(), 2);
    EXPECT_EQ(Ultima()->Caption(), u"Relatório: Controle de Jornada e Suporte - Analitico 2 #1"_s);

    // Closing the screen leaves the previews working.
    FTela->close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return FTela.isNull(); }));
    EXPECT_EQ(Janelas().size(), 2);
    EXPECT_FALSE(FCriados[0].isNull());
}

TEST_F(TelaControleJornada, EnterMovesToTheNextFilterAndEscapeClosesTheScreen)
{
    Focar(FTela->BtnEd_Departamento);
    QTest::keyClick(FTela->BtnEd_Departamento, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return FTela->BtnEd_Funcionario->hasFocus(); }));
    QTest::keyClick(FTela->BtnEd_Funcionario, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return FTela.isNull(); }));
    EXPECT_TRUE(fRel_ControleJornadaSuporte.isNull());
    EXPECT_TRUE(Janelas().isEmpty());
}

} // namespace
