// The support management screen driven as a supervisor: department and grade tabs, the actions
// of the waiting list's menu, the colours of the lists, F5 and the statistics tab.

#include "GerenciamentoSuporteTeste.h"

#include "../../lookup/tst_ConsultaHelpers.h"

#include "data/dataset/TDataSet.h"
#include "data/dataset/TField.h"
#include "support/desk/TfOtr_ListaEsperaEditarInfo.h"
#include "support/history/TDadosSuporte.h"
#include "support/history/TFCns_SuporteConsulta.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteAcompanhamento.h"
#include "support/management/TOtr_GerenciamentoNovoSuporteLista.h"
#include "support/management/TfOtr_GerenciamentoNovoSuporte.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QLineSeries>
#include <QMenu>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class TelaGerenciamento : public TGerenciamentoSuporteTeste {
protected:
    void TearDown() override
    {
        FTela.reset();
        TGerenciamentoSuporteTeste::TearDown();
    }

    TfOtr_GerenciamentoNovoSuporte &Abrir()
    {
        FTela = std::make_unique<TfOtr_GerenciamentoNovoSuporte>();
        FTela->show();
        return *FTela;
    }

    static QStringList Abas(const QTabBar *pAbas)
    {
        QStringList textos;
        for (int i = 0; i < pAbas->count(); ++i)
            textos << pAbas->tabText(i);
        return textos;
    }

    static void ClicarAbaTexto(QTabBar *pAbas, const QString &pTexto)
    {
        const int aba = Abas(pAbas).indexOf(pTexto);
        ASSERT_GE(aba, 0) << pTexto.toStdString();
        QTest::mouseClick(pAbas, Qt::LeftButton, {}, pAbas->tabRect(aba).center());
    }

    // The cell of field pCampo in row pLinha.
    static QRect Celula(TPNGrid *pGrade, int pLinha, const QString &pCampo)
    {
        const int coluna = TPNGridDataLink::De(pGrade)->ColunaDoCampo(pCampo);
        return pGrade->visualRect(pGrade->model()->index(pLinha, coluna));
    }

    // The background painted in that cell, away from its text.
    static QColor Cor(TPNGrid *pGrade, int pLinha, const QString &pCampo)
    {
        pGrade->clearSelection();
        const QRect celula = Celula(pGrade, pLinha, pCampo);
        EXPECT_FALSE(celula.isEmpty()) << pCampo.toStdString();
        const QImage imagem = pGrade->viewport()->grab().toImage();
        return imagem.pixelColor(celula.center().x(), celula.top() + 2);
    }

    // A click on row pLinha where its customer's name shows.
    static void Selecionar(TPNGrid *pGrade, int pLinha)
    {
        QTest::mouseClick(
            pGrade->viewport(), Qt::LeftButton, {}, Celula(pGrade, pLinha, u"LKP_EMPRESA"_s).center());
    }

    static QString Texto(TPNGrid *pGrade, int pLinha, const QString &pCampo)
    {
        return pGrade->model()
            ->index(pLinha, TPNGridDataLink::De(pGrade)->ColunaDoCampo(pCampo))
            .data()
            .toString();
    }

    // The lookup dialog answered as a person choosing pCodigo; what it listed kept in Listados.
    void EscolherNaConsulta(const QString &pCodigo)
    {
        FModais.Adicionar([this, pCodigo](QWidget &pJanela) {
            auto *consulta = qobject_cast<TfCns_Generica *>(&pJanela);
            ASSERT_TRUE(consulta) << pJanela.metaObject()->className();
            TestConsulta::EscolherCodigo(*consulta, pCodigo);
            Listados = TestConsulta::Linhas(*consulta);
        });
    }

    void Menu(QMenu *pMenu, int pTag)
    {
        QAction *item = pMenu->findChild<QAction *>(pMenu->objectName() + u"_"_s + QString::number(pTag));
        ASSERT_TRUE(item);
        item->trigger();
    }

    // Ana's waiting ticket in SUPORTE at pGrau, opened pMinutos ago.
    int Esperando(int pGrau, int pMinutos = 30, int pCliente = kClienteLivre)
    {
        const int id = TMesaSuporteTeste::Esperando(pMinutos, pCliente);
        Executar(u"update NEW_SUPORTE set GRAU = %1 where ID = %2"_s.arg(pGrau).arg(id));
        return id;
    }

    std::unique_ptr<TfOtr_GerenciamentoNovoSuporte> FTela;
    QStringList Listados;
};

TEST_F(TelaGerenciamento, GradeTabsRunFromOneToTheDepartmentsHighestGrade)
{
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    EXPECT_EQ(tela.windowTitle(), u"Gerenciamento de Suporte"_s);
    EXPECT_EQ(tela.PgCtrl_InformacoesGerais->currentWidget(), tela.TbSht_ListaEspera);
    for (QTabBar *departamentos :
        { tela.TbCtrl_Departamento, tela.TbCtrl_DepartamentoAtendimento, tela.TbCtrl_DepartamentoPausado })
        EXPECT_EQ(Abas(departamentos), (QStringList { u"COMERCIAL"_s, u"SUPORTE"_s }));
    EXPECT_EQ(Abas(tela.TbCtrl_DepartamentoGrau), (QStringList { u"Grau 1"_s, u"Grau 2"_s }));
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    EXPECT_EQ(Abas(tela.TbCtrl_DepartamentoGrau), (QStringList { u"Grau 1"_s, u"Grau 2"_s, u"Grau 3"_s }));
    EXPECT_EQ(tela.TbCtrl_DepartamentoGrau->currentIndex(), 0);
    ClicarAba(tela.PgCtrl_InformacoesGerais, 1);
    ClicarAbaTexto(tela.TbCtrl_DepartamentoAtendimento, u"SUPORTE"_s);
    EXPECT_EQ(Abas(tela.TbCtrl_DepartamentoGrauAtendimento),
        (QStringList { u"Grau 1"_s, u"Grau 2"_s, u"Grau 3"_s }));
}

TEST_F(TelaGerenciamento, ATicketAtGradeZeroIsOnNoTab)
{
    Esperando(0);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    for (const QString &grau : Abas(tela.TbCtrl_DepartamentoGrau)) {
        ClicarAbaTexto(tela.TbCtrl_DepartamentoGrau, grau);
        EXPECT_EQ(Linhas(tela.DBGrd_ListaemEspera), 0) << grau.toStdString();
        EXPECT_EQ(tela.Lbl_QuantidadeEspera->text(), u"0"_s);
    }
}

TEST_F(TelaGerenciamento, PassingToATechnicianMovesTheTicketToThePausedList)
{
    const int suporte = Esperando(1);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1);
    EXPECT_EQ(tela.Lbl_QuantidadeEspera->text(), u"1"_s);
    EscolherNaConsulta(u"8"_s);
    Menu(tela.PopMen_ListaEspera, 1);
    EXPECT_TRUE(FModais.Esgotadas()) << Dialogos.join(u'/').toStdString() << FModais.Inesperados;
    EXPECT_EQ(Listados, QStringList { u"8|CARLA|CARLA"_s });
    EXPECT_EQ(Linhas(tela.DBGrd_ListaemEspera), 0) << "the list is read again";
    EXPECT_EQ(tela.Lbl_QuantidadeEspera->text(), u"0"_s);
    EXPECT_EQ(Coluna(suporte, u"STATUS || '|' || FK_TECNICO"_s), u"2|103"_s);
    ClicarAba(tela.PgCtrl_InformacoesGerais, 2);
    ClicarAbaTexto(tela.TbCtrl_DepartamentoPausado, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemPausado), 1);
    EXPECT_EQ(Texto(tela.DBGrd_ListaemPausado, 0, u"LKP_TECNICO"_s), u"CARLA"_s);
    EXPECT_EQ(tela.Lbl_QuantidadePausado->text(), u"1"_s);
}

TEST_F(TelaGerenciamento, TransfersToAnotherDepartmentTheNextGradeAndTheHeadOfTheQueue)
{
    const int primeiro = Esperando(1, 60);
    const int segundo = Esperando(1, 30);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 2);
    EXPECT_EQ(Texto(tela.DBGrd_ListaemEspera, 0, u"ID"_s).toInt(), primeiro) << "the longer wait first";

    Selecionar(tela.DBGrd_ListaemEspera, 1);
    Menu(tela.PopMen_ListaEspera, 4);
    EXPECT_EQ(Coluna(segundo, u"FAIXA_IMPACTO || '|' || FAIXA_URGENCIA"_s), u"1000|1000"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 2);

    Selecionar(tela.DBGrd_ListaemEspera, 0);
    const int atual = Texto(tela.DBGrd_ListaemEspera, 0, u"ID"_s).toInt();
    Menu(tela.PopMen_ListaEspera, 3);
    EXPECT_EQ(Coluna(atual, u"GRAU"_s), u"2"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1);

    EscolherNaConsulta(u"20"_s);
    EscolherNaLista(1);
    const int ultimo = Texto(tela.DBGrd_ListaemEspera, 0, u"ID"_s).toInt();
    Menu(tela.PopMen_ListaEspera, 2);
    EXPECT_TRUE(FModais.Esgotadas());
    EXPECT_EQ(Coluna(ultimo, u"STATUS || '|' || FK_CADASTRO_DEPARTAMENTO || '|' || GRAU"_s), u"1|20|2"_s);
    EXPECT_EQ(Linhas(tela.DBGrd_ListaemEspera), 0);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'/').toStdString();
}

TEST_F(TelaGerenciamento, ADoubleClickShowsTheHistoryAndAttendNowOpensTheAttendanceWindow)
{
    const int esperando = Esperando(1);
    const int pausado = Suporte(2, 1, u"2026-03-02 08:00:00"_s);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1);
    QString historico;
    FModais.Adicionar([&historico](QWidget &pJanela) {
        historico = QString::fromLatin1(pJanela.metaObject()->className());
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    DuploCliqueVisivel(tela.DBGrd_ListaemEspera, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas(); }, 5000));
    EXPECT_EQ(historico, u"TFCns_SuporteHistorico"_s);

    Selecionar(tela.DBGrd_ListaemEspera, 0);
    Menu(tela.PopMen_ListaEspera, 6);
    ASSERT_TRUE(QTest::qWaitFor([] { return Janelas().size() == 1; }, 5000));
    EXPECT_EQ(Coluna(esperando, u"STATUS"_s), u"0"_s);
    EXPECT_EQ(Linhas(tela.DBGrd_ListaemEspera), 0) << "the list is read again";
    FecharJanelas();

    ClicarAba(tela.PgCtrl_InformacoesGerais, 2);
    ClicarAbaTexto(tela.TbCtrl_DepartamentoPausado, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemPausado), 1);
    Selecionar(tela.DBGrd_ListaemPausado, 0);
    Menu(tela.PopMen_Pausado, 0);
    ASSERT_TRUE(QTest::qWaitFor([] { return Janelas().size() == 1; }, 5000));
    EXPECT_EQ(Coluna(pausado, u"STATUS"_s), u"0"_s);
    EXPECT_EQ(Linhas(tela.DBGrd_ListaemPausado), 0);
}

TEST_F(TelaGerenciamento, EditingTheInformationWritesTheWaitingTicketAndTheCloseKeyWritesNothing)
{
    const int suporte = Esperando(1);
    Executar(u"update NEW_SUPORTE set ASSUNTO = 'NOTA', CONTATO = 'JOAO' where ID = %1"_s.arg(suporte));
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1);
    // The editor answered as a person: the subject retyped, then the close key or the button.
    const auto editar = [this](bool pConfirmar) {
        FModais.Adicionar([pConfirmar](QWidget &pJanela) {
            auto *editor = qobject_cast<TfOtr_ListaEsperaEditarInfo *>(&pJanela);
            ASSERT_TRUE(editor) << pJanela.metaObject()->className();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
            EXPECT_TRUE(QTest::qWaitFor([editor] { return editor->DBEd_Assunto->text() == u"NOTA"_s; }, 2000))
                << editor->DBEd_Assunto->text().toStdString();
            Digitar(editor->DBEd_Assunto, u"nota rejeitada"_s);
            if (pConfirmar)
                Clicar(editor->Btn_Confirmar);
            else
                QTest::keyClick(editor, Qt::Key_Escape);
        });
    };

    editar(false);
    Menu(tela.PopMen_ListaEspera, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas(); }, 5000));
    EXPECT_EQ(Coluna(suporte, u"ASSUNTO || '|' || STATUS"_s), u"NOTA|1"_s);

    editar(true);
    Menu(tela.PopMen_ListaEspera, 5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas(); }, 5000));
    EXPECT_EQ(Coluna(suporte, u"ASSUNTO || '|' || CONTATO || '|' || STATUS || '|' || GRAU"_s),
        u"NOTA REJEITADA|JOAO|1|1"_s);
    EXPECT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1) << "the ticket keeps waiting";
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'/').toStdString();
}

TEST_F(TelaGerenciamento, FinishingAPausedTicketClosesItWithItsAnalysisAndTakesItOffTheList)
{
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
    const int pausado = Suporte(2, 1, u"2026-03-02 08:00:00"_s,
        u"ASSUNTO = 'Impressora', PROBLEMA = 'Nao imprime', CONTATO = 'JOAO', ACESSO_REMOTO = '123 456', "
        "TAG = '3|'"_s);
    Intervalo(pausado, 1, u"2026-03-02 08:00:00"_s, u"2026-03-02 08:20:00"_s);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAba(tela.PgCtrl_InformacoesGerais, 2);
    ClicarAbaTexto(tela.TbCtrl_DepartamentoPausado, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemPausado), 1);
    Selecionar(tela.DBGrd_ListaemPausado, 0);
    bool finalizando = false;
    FModais.Adicionar([&finalizando](QWidget &pJanela) {
        auto *historico = qobject_cast<TFCns_SuporteHistorico *>(&pJanela);
        ASSERT_TRUE(historico) << pJanela.metaObject()->className();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(historico));
        finalizando = historico->FinalizandoPausado();
        QPlainTextEdit *analise = historico->Dados->DBMm_AnaliseAtndmnt;
        analise->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([analise] { return analise->hasFocus(); }, 5000));
        QTest::keyClicks(analise, u"Trocado o toner"_s);
        QTest::keyClick(historico, Qt::Key_F10);
    });
    Menu(tela.PopMen_Pausado, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas(); }, 5000));
    EXPECT_TRUE(finalizando);
    EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'/').toStdString();
    EXPECT_EQ(Coluna(pausado, u"STATUS || '|' || CACHE_ATENDIMENTOS"_s), u"3|2"_s)
        << "finished, with the interval the finishing opened counted";
    EXPECT_EQ(
        Valor(u"select count(*) from NEW_SUPORTE S join NEW_SUPORTE_ATENDIMENTO A on A.FK_NEW_SUPORTE = S.ID "
              "where S.ID = %1 and A.SOLUCAO = 'Trocado o toner' and A.DATA_FINAL = S.DATA_FINAL"_s.arg(
                  pausado))
            .AsInteger(),
        1);
    EXPECT_EQ(Valor(u"select count(*) from NEW_SUPORTE_ATENDIMENTO where FK_NEW_SUPORTE = %1 "
                    "and DATA_FINAL is null"_s.arg(pausado))
                  .AsInteger(),
        0);
    EXPECT_EQ(Linhas(tela.DBGrd_ListaemPausado), 0) << "the list is read again";
    EXPECT_EQ(tela.Lbl_QuantidadePausado->text(), u"0"_s);
}

TEST_F(TelaGerenciamento, ThePushAtTheLastGradeIsRefusedAndTheListIsNotReadAgain)
{
    const int suporte = Esperando(3);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ClicarAbaTexto(tela.TbCtrl_DepartamentoGrau, u"Grau 3"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1);
    Executar(u"update NEW_SUPORTE set FAIXA_IMPACTO = 5 where ID = %1"_s.arg(suporte));
    Menu(tela.PopMen_ListaEspera, 3);
    EXPECT_TRUE(Mostrou(u"Processo Cancelado!"_s)) << Dialogos.join(u'/').toStdString();
    EXPECT_EQ(Coluna(suporte, u"GRAU"_s), u"3"_s);
    EXPECT_NE(Texto(tela.DBGrd_ListaemEspera, 0, u"FAIXA_IMPACTO"_s), u"5"_s)
        << "the list shows what it showed";
}

TEST_F(TelaGerenciamento, TheWaitingListPaintsBonusBeforeTransferAndTheStartByOpeningHours)
{
    Executar(
        u"insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, UTILIZA_HORA_FUNC) values (1, 500, 'S')"_s);
    const int preferencialRepassado = Esperando(1, 90, 500);
    Intervalo(preferencialRepassado, 1, u"2026-03-01 10:00:00"_s, u"2026-03-01 10:10:00"_s, 20);
    const int repassado = Esperando(1, 60);
    Intervalo(repassado, 1, u"2026-03-01 10:00:00"_s, u"2026-03-01 10:10:00"_s, 20);
    Esperando(1, 30);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    tela.resize(3000, 700);
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 3);
    TPNGrid *grade = tela.DBGrd_ListaemEspera;
    EXPECT_EQ(Texto(grade, 0, u"ID"_s).toInt(), preferencialRepassado) << "its bonus puts it first";
    EXPECT_EQ(Cor(grade, 0, u"LKP_EMPRESA"_s), QColor(192, 220, 192));
    EXPECT_EQ(Cor(grade, 0, u"DATA_INICIAL"_s), QColor(255, 159, 159));
    EXPECT_EQ(Cor(grade, 1, u"LKP_EMPRESA"_s), QColor(255, 255, 128));
    EXPECT_EQ(Cor(grade, 1, u"DATA_INICIAL"_s), QColor(166, 202, 240));
    EXPECT_EQ(Cor(grade, 2, u"FAIXA_TOTAL"_s), QColor(Qt::white));
}

// Every title of the three lists stands centred, and so do the customer's code and the start
// under them; the other columns keep their fields' alignment.
TEST_F(TelaGerenciamento, TheListsTitlesAndTheCodeAndStartColumnsAreCentred)
{
    Esperando(1);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 1);
    const auto alinhamento = [](const QVariant &pValor) {
        return Qt::Alignment(pValor.value<Qt::Alignment>()) & Qt::AlignHorizontal_Mask;
    };
    for (TPNGrid *grade :
        { tela.DBGrd_ListaemEspera, tela.DBGrd_ListaemAtendimento, tela.DBGrd_ListaemPausado }) {
        const QAbstractItemModel &modelo = *grade->model();
        int visiveis = 0;
        for (int coluna = 0; coluna < modelo.columnCount(); ++coluna)
            if (!grade->isColumnHidden(coluna) && ++visiveis)
                EXPECT_EQ(alinhamento(modelo.headerData(coluna, Qt::Horizontal, Qt::TextAlignmentRole)),
                    Qt::AlignHCenter)
                    << grade->objectName().toStdString() << ": "
                    << modelo.headerData(coluna, Qt::Horizontal).toString().toStdString();
        EXPECT_GE(visiveis, 9) << grade->objectName().toStdString();
    }
    TPNGrid *espera = tela.DBGrd_ListaemEspera;
    const auto celula = [&](const QString &pCampo) {
        return alinhamento(espera->model()
                               ->index(0, TPNGridDataLink::De(espera)->ColunaDoCampo(pCampo))
                               .data(Qt::TextAlignmentRole));
    };
    EXPECT_EQ(celula(u"FK_EMPRESA"_s), Qt::AlignHCenter);
    EXPECT_EQ(celula(u"DATA_INICIAL"_s), Qt::AlignHCenter);
    EXPECT_NE(celula(u"LKP_EMPRESA"_s), Qt::AlignHCenter);
}

TEST_F(TelaGerenciamento, TheInAttendanceListPaintsTicketsPastTheirGradesLimit)
{
    // Department 6's limits: administrator 5 minutes, grade 2 twenty, grade 3 thirty; grade 1 none.
    Executar(u"update SUPORTE_DEPARTAMENTO set TEMPO_GRAU_1 = 0 where ID = 6"_s);
    const struct {
        int Grau;
        int Minutos;
        bool Pintado;
    } casos[] = { { 3, 30, false }, { 3, 31, true }, { 1, 500, false }, { 2, 21, true } };
    for (const auto &caso : casos)
        Suporte(0, caso.Grau, Momento(Rtl::IncMinute(Rtl::Now(), -caso.Minutos)),
            u"FK_CADASTRO_DEPARTAMENTO = 10"_s);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    tela.resize(2000, 700);
    ClicarAba(tela.PgCtrl_InformacoesGerais, 1);
    ClicarAbaTexto(tela.TbCtrl_DepartamentoAtendimento, u"SUPORTE"_s);
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Minutos);
        ClicarAbaTexto(tela.TbCtrl_DepartamentoGrauAtendimento, u"Grau "_s + QString::number(caso.Grau));
        TPNGrid *grade = tela.DBGrd_ListaemAtendimento;
        int linha = -1;
        for (int i = 0; i < Linhas(grade); ++i)
            if (Texto(grade, i, u"TEMPO_ATENDIMENTO_1"_s).toInt() == caso.Minutos)
                linha = i;
        ASSERT_GE(linha, 0);
        const QColor esperado = caso.Pintado ? QColor(255, 149, 149) : QColor(Qt::white);
        EXPECT_EQ(Cor(grade, linha, u"LKP_EMPRESA"_s), esperado);
        EXPECT_EQ(Cor(grade, linha, u"TEMPO_ATENDIMENTO"_s), esperado);
    }
}

TEST_F(TelaGerenciamento, F5FindsTheCustomersTicketOrSaysItIsNotListed)
{
    Esperando(1, 60, 500);
    const int procurado = Esperando(1, 30, 503);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    ASSERT_EQ(Linhas(tela.DBGrd_ListaemEspera), 2);
    EscolherNaConsulta(u"503"_s);
    QTest::keyClick(tela.DBGrd_ListaemEspera, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return FModais.Esgotadas(); }, 5000));
    EXPECT_EQ(tela.DBGrd_ListaemEspera->currentIndex().row(), 1);
    EXPECT_EQ(tela.ListaEspera()->ConsultaLista()->DtSet()->FieldByName(u"ID"_s).AsInteger(), procurado);

    EscolherNaConsulta(u"501"_s);
    QTest::keyClick(tela.DBGrd_ListaemEspera, Qt::Key_F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Mostrou(u"Cliente não encontrado na lista!"_s); }, 5000))
        << Dialogos.join(u'/').toStdString();

    ClicarAba(tela.PgCtrl_InformacoesGerais, 3);
    Dialogos.clear();
    QTest::keyClick(&tela, Qt::Key_F5);
    QTest::qWait(50);
    EXPECT_EQ(FModais.Inesperados, 0) << "no lookup on the statistics tab";
    EXPECT_TRUE(Dialogos.isEmpty());
}

TEST_F(TelaGerenciamento, TheMeanIntervalOfTheGradeIsShownInDays)
{
    const int suporte = Esperando(1);
    Intervalo(suporte, 1, u"2026-03-01 08:00:00"_s, u"2026-03-01 10:00:00"_s);
    Intervalo(suporte, 1, u"2026-03-03 10:00:00"_s, u"2026-03-03 12:00:00"_s);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAbaTexto(tela.TbCtrl_Departamento, u"SUPORTE"_s);
    EXPECT_EQ(tela.Lbl_TempoMedio->text(), u"1 01:00:00"_s) << "180,000 seconds over two rows";
    ClicarAbaTexto(tela.TbCtrl_DepartamentoGrau, u"Grau 2"_s);
    EXPECT_EQ(tela.Lbl_TempoMedio->text(), u"00:00:00"_s);
}

TEST_F(TelaGerenciamento, ThePeriodsSkipSundayForThePreviousDay)
{
    const struct {
        int Dia;
        int Anterior;
    } casos[]
        = { { 9, 7 }, { 10, 9 }, { 8, 7 }, { 1, 28 } }; // Monday, Tuesday, Sunday of March 2026; 1 March
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Dia);
        const auto datas
            = TfOtr_GerenciamentoNovoSuporte::DatasDosPeriodos(Rtl::EncodeDate(2026, 3, caso.Dia));
        EXPECT_EQ(Rtl::DayOf(datas.value(TPeriodo::TDiaAnterior).DataIni), caso.Anterior);
        EXPECT_EQ(datas.value(TPeriodo::TDiaAnterior).DataIni, datas.value(TPeriodo::TDiaAnterior).DataFin);
    }
    const auto terca = TfOtr_GerenciamentoNovoSuporte::DatasDosPeriodos(Rtl::EncodeDate(2026, 3, 10));
    EXPECT_EQ(terca.value(TPeriodo::TSemana).DataIni, Rtl::EncodeDate(2026, 3, 9));
    EXPECT_EQ(terca.value(TPeriodo::TSemana).DataFin, Rtl::EncodeDate(2026, 3, 15));
    EXPECT_EQ(terca.value(TPeriodo::TMes).DataIni, Rtl::EncodeDate(2026, 3, 1));
    EXPECT_EQ(terca.value(TPeriodo::TMes).DataFin, Rtl::EncodeDate(2026, 3, 31));
    EXPECT_EQ(TfOtr_GerenciamentoNovoSuporte::LegendaDoPeriodo(
                  TPeriodo::TDiaAnterior, terca.value(TPeriodo::TDiaAnterior)),
        u"Dia Anterior - 09/03/2026"_s);
    EXPECT_EQ(TfOtr_GerenciamentoNovoSuporte::LegendaDoPeriodo(TPeriodo::TMes, terca.value(TPeriodo::TMes)),
        u"Mês de Março"_s);
}

TEST_F(TelaGerenciamento, TheStatisticsTabShowsTheFiguresAndChartsOfToday)
{
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (1, 'NOTA', 0)"_s);
    Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (11, 'REDE', 0)"_s);
    for (int tag = 20; tag < 32; ++tag)
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (%1, 'TAG %1', 0)"_s.arg(tag));
    const QString hoje = Rtl::ToQDate(Rtl::Date()).toString(u"yyyy-MM-dd"_s);
    const auto fim = [&](const char *pHora) -> QString { return hoje + u' ' + QString::fromLatin1(pHora); };
    Finalizado(3, 1, fim("09:10:00"), u"TAG = '|11|', CONTATADO_POR = 0"_s);
    Finalizado(3, 2, fim("09:40:00"), u"TAG = '|11|', CONTATADO_POR = 1"_s);
    Finalizado(4, 2, fim("14:00:00"), u"TAG = '|1|11|', CONTATADO_POR = 1"_s);
    Finalizado(3, 1, fim("14:30:00"), u"CONTATADO_POR = 4"_s, u"20"_s);
    QString tags = u"|"_s;
    for (int tag = 20; tag < 32; ++tag)
        tags += QString::number(tag) + u'|';
    Finalizado(3, 3, fim("15:00:00"), u"TAG = '"_s + tags + u"'"_s);
    TfOtr_GerenciamentoNovoSuporte &tela = Abrir();
    ClicarAba(tela.PgCtrl_InformacoesGerais, 3);
    EXPECT_EQ(Abas(tela.TbCtrl_DepartamentoAcompanhamento),
        (QStringList { u"COMERCIAL"_s, u"SUPORTE"_s, u"TODOS"_s }));
    const QStringList periodos = Abas(tela.TbCtrl_AcompanhamentoPeriodo);
    ASSERT_EQ(periodos.size(), 4);
    EXPECT_EQ(periodos.at(0), u"Dia Atual - "_s + Rtl::ToQDate(Rtl::Date()).toString(u"dd/MM/yyyy"_s));
    EXPECT_EQ(periodos.at(2), u"Semana Atual"_s);
    EXPECT_TRUE(periodos.at(3).startsWith(u"Mês de "_s));
    EXPECT_EQ(tela.Rotulo(u"Lbl_AcompanhamentoFinalizadoSucesso"_s)->text(), u"1"_s)
        << "COMERCIAL's one ticket";
    EXPECT_EQ(tela.Rotulo(u"Lbl_Telefone"_s)->text(), u"0"_s);

    ClicarAbaTexto(tela.TbCtrl_DepartamentoAcompanhamento, u"SUPORTE"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_AcompanhamentoFinalizadoSucesso"_s)->text(), u"3"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_AcompanhamentoFinalizadoSemSolucao"_s)->text(), u"1"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_TotalSuporteSucessoGrau2"_s)->text(), u"1"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_TotalSuporteSemSolucaoGrau2"_s)->text(), u"1"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_TotalSuporteSucessoGrau4"_s)->text(), u"0"_s) << "no entry";
    EXPECT_EQ(tela.Lbl_TotalSuporte->text(), u"Total (4)"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_WhatsApp"_s)->text(), u"2"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_AcompanhamentoTempoMedio"_s)->text(), u"00:00:00"_s);
    ASSERT_EQ(tela.SeriesAtendimentos.size(), 7);
    EXPECT_EQ(tela.SeriesAtendimentos.at(0)->name(), u"Total"_s);
    EXPECT_EQ(tela.SeriesAtendimentos.at(0)->points(), (QList<QPointF> { { 9, 2 }, { 14, 1 }, { 15, 1 } }));
    EXPECT_EQ(tela.SeriesAtendimentos.at(2)->points(), (QList<QPointF> { { 9, 1 }, { 14, 1 } }));
    EXPECT_TRUE(tela.SeriesAtendimentos.at(4)->points().isEmpty());
    const QBarSet &barras = *tela.SerieIncidenciaTag->barSets().constFirst();
    EXPECT_EQ(barras.count(), 10) << "at most ten tags";
    EXPECT_EQ(barras.at(0), 3) << "REDE, whose id 11 would also match '|1|' by a looser rule";

    ClicarAbaTexto(tela.TbCtrl_DepartamentoAcompanhamento, u"TODOS"_s);
    EXPECT_EQ(tela.Rotulo(u"Lbl_AcompanhamentoFinalizadoSucesso"_s)->text(), u"4"_s);
    EXPECT_EQ(tela.SeriesAtendimentos.at(0)->points(), (QList<QPointF> { { 9, 2 }, { 14, 2 }, { 15, 1 } }));
    EXPECT_EQ(tela.TbCtrl_AcompanhamentoPeriodo->currentIndex(), 0);
    ClicarAbaTexto(tela.TbCtrl_AcompanhamentoPeriodo, periodos.at(1));
    EXPECT_EQ(tela.Rotulo(u"Lbl_AcompanhamentoFinalizadoSucesso"_s)->text(), u"0"_s)
        << "nothing the day before";
    EXPECT_TRUE(tela.SeriesAtendimentos.at(0)->points().isEmpty());
}

} // namespace
