#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"

#include "access/TOtr_Consulta.h"
#include "core/TDadosGerais.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsSQL.h"
#include "data/TAbsTransaction.h"
#include "lookup/TCnsGenericaFMXAdapter.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TfCns_GenericaTouch.h"
#include "lookup/TfCns_GenericaTouchFMX.h"
#include "support/TRespostasModais.h"
#include "support/TTextosCortados.h"
#include "ui_fmx/toolkit/TFmxControles.h"
#include "ui_fmx/toolkit/TNorviaFMXListView.h"
#include "ui_fmx/touch/TNorviaTouchComboBox.h"
#include "ui_vcl/layout/TGridDinamicoDataSet.h"
#include "widgets/TPNControles.h"

#include <QPropertyAnimation>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

const QString kAusente = u"<ausente>"_s;

// Replaces what the edit holds, as a person does: select all, then type.
void Digitar(QLineEdit *pEdit, const QString &pTexto)
{
    pEdit->setFocus();
    QTest::keyClick(pEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pTexto);
}

// What a person does on either touch dialog, and what it shows.
class TUsuarioTouch {
public:
    virtual ~TUsuarioTouch() = default;
    // Waits until the dialog can be used.
    virtual void Esperar(QWidget &pJanela) = 0;
    // The keys of the rows shown, in their order (first column).
    virtual QStringList Linhas(QWidget &pJanela) = 0;
    virtual void Tocar(QWidget &pJanela, int pLinha) = 0;
    virtual void Fechar(QWidget &pJanela) = 0;
    // Steps "Filtrar por" down pPassos filters, types pTexto and presses "Pesquisar".
    virtual void Pesquisar(QWidget &pJanela, int pPassos, const QString &pTexto) = 0;
    virtual bool FiltrosVisiveis(QWidget &pJanela) = 0;
    virtual bool TecladoVisivel(QWidget &) { return false; }
    // The texts the rows in sight show cut.
    virtual QStringList Cortados(QWidget &pJanela) { return TestSupport::TextosCortados(pJanela); }
};

class TUsuarioCartoes : public TUsuarioTouch {
public:
    static TfCns_GenericaTouch &D(QWidget &pJanela) { return dynamic_cast<TfCns_GenericaTouch &>(pJanela); }

    void Esperar(QWidget &pJanela) override { EXPECT_TRUE(QTest::qWaitForWindowExposed(&pJanela)); }
    QList<TPNPanel *> Cartoes(QWidget &pJanela)
    {
        QList<TPNPanel *> visiveis;
        if (TGridDinamicoDataSet *grid = D(pJanela).GridConsulta())
            for (TPNPanel *cartao : grid->ObjectList())
                if (cartao->isVisibleTo(&pJanela))
                    visiveis << cartao;
        return visiveis;
    }
    QStringList Linhas(QWidget &pJanela) override
    {
        QStringList linhas;
        for (TPNPanel *cartao : Cartoes(pJanela))
            if (auto *valor = cartao->findChild<TPNLabel *>(cartao->objectName() + u"ID"_s))
                linhas << valor->text();
        return linhas;
    }
    void Tocar(QWidget &pJanela, int pLinha) override
    {
        TPNPanel *cartao = Cartoes(pJanela).value(pLinha);
        ASSERT_NE(cartao, nullptr);
        auto *valor = cartao->findChild<TPNLabel *>(cartao->objectName() + u"DESCRICAO"_s);
        ASSERT_NE(valor, nullptr);
        QTest::mouseClick(valor, Qt::LeftButton);
    }
    void Fechar(QWidget &pJanela) override { QTest::mouseClick(D(pJanela).Btn_Fechar, Qt::LeftButton); }
    void Pesquisar(QWidget &pJanela, int pPassos, const QString &pTexto) override
    {
        TfCns_GenericaTouch &d = D(pJanela);
        d.CmbBox_FiltrarPor->setFocus();
        for (int i = 0; i < pPassos; ++i)
            QTest::keyClick(d.CmbBox_FiltrarPor, Qt::Key_Down);
        Digitar(d.Ed_TextValorCampo, pTexto);
        QTest::mouseClick(d.Btn_Pesquisar, Qt::LeftButton);
    }
    bool FiltrosVisiveis(QWidget &pJanela) override { return D(pJanela).Panel->isVisible(); }
};

class TUsuarioLista : public TUsuarioTouch {
public:
    static TfCns_GenericaTouchFMX &D(QWidget &pJanela)
    {
        return dynamic_cast<TfCns_GenericaTouchFMX &>(pJanela);
    }

    void Esperar(QWidget &pJanela) override
    {
        TfCns_GenericaTouchFMX &d = D(pJanela);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
        EXPECT_TRUE(QTest::qWaitFor([&d] {
            return d.OpenAnimation() && d.OpenAnimation()->state() == QAbstractAnimation::Stopped
                && d.AnimationHost()->x() == 0;
        }));
    }
    QStringList Linhas(QWidget &pJanela) override
    {
        TfCns_GenericaTouchFMX &d = D(pJanela);
        QStringList linhas;
        for (int i = 0; i < d.LsVw_Consulta->Count(); ++i)
            if (auto *view = qobject_cast<TCnsGenericaFMXItemView *>(d.LsVw_Consulta->VisibleRowView(i)))
                linhas << view->Values.value(0)->text().trimmed();
        return linhas;
    }
    void Tocar(QWidget &pJanela, int pLinha) override
    {
        TfCns_GenericaTouchFMX &d = D(pJanela);
        QWidget *view = d.LsVw_Consulta->VisibleRowView(pLinha);
        ASSERT_NE(view, nullptr);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 3, view->height() / 2));
    }
    void Fechar(QWidget &pJanela) override { QTest::mouseClick(D(pJanela).Btn_Fechar, Qt::LeftButton); }
    // The list paints its row views itself: each cell's text against the cell, beside what the
    // dialog shows of its own.
    QStringList Cortados(QWidget &pJanela) override
    {
        TfCns_GenericaTouchFMX &d = D(pJanela);
        QStringList cortados = TestSupport::TextosCortados(pJanela);
        for (int i = 0; i < d.LsVw_Consulta->Count(); ++i)
            if (auto *view = qobject_cast<TCnsGenericaFMXItemView *>(d.LsVw_Consulta->VisibleRowView(i)))
                for (const TTextView *celula : std::as_const(view->Values))
                    if (celula->fontMetrics().horizontalAdvance(celula->text())
                        > celula->contentsRect().width())
                        cortados << u"célula \"%1\""_s.arg(celula->text());
        return cortados;
    }
    void Pesquisar(QWidget &pJanela, int pPassos, const QString &pTexto) override
    {
        TfCns_GenericaTouchFMX &d = D(pJanela);
        d.CmbBox_FiltrarPor->setFocus();
        for (int i = 0; i < pPassos; ++i)
            QTest::keyClick(d.CmbBox_FiltrarPor, Qt::Key_Down);
        Digitar(d.Ed_TextValorCampo, pTexto);
        QTest::mouseClick(d.Btn_Pesquisar, Qt::LeftButton);
    }
    bool FiltrosVisiveis(QWidget &pJanela) override { return D(pJanela).Vw_Filtros->isVisible(); }
    bool TecladoVisivel(QWidget &pJanela) override
    {
        TfCns_GenericaTouchFMX &d = D(pJanela);
        return d.Vw_Teclado()->isVisible() || d.Vw_AbaTeclado()->isVisible();
    }
};

struct TSabor {
    const char *Nome;
    TConsultaSabor Sabor;
};

class DialogosTouch : public ::testing::TestWithParam<TSabor> {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (1, 'A VISTA', 0, 0, 0)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (2, 'DIA 10', 0, 0, 1)"_s,
                u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (3, 'DIA 20', 0, 0, 1)"_s,
            })
            observador.Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
        TDadosGerais::getInstance().SetSistemaTouch(true);
        if (GetParam().Sabor == TConsultaSabor::TouchFMX)
            FUsuario = std::make_unique<TUsuarioLista>();
        else
            FUsuario = std::make_unique<TUsuarioCartoes>();
    }

    void TearDown() override
    {
        TDadosGerais::getInstance().SetSistemaTouch(false);
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // The touch flavour is chosen by the context's flag; the touch list flavour, which only
    // the point-of-sale program can switch on, is asked for by name.
    Variant Executar(TConsultaGenerica &pConsulta)
    {
        if (GetParam().Sabor == TConsultaSabor::Touch)
            return pConsulta.Execute();
        return pConsulta.ExecuteSabor(GetParam().Sabor);
    }

    void Definir(TConsultaGenerica &pConsulta, const QString &pTitulo, bool pComFiltros)
    {
        pConsulta.vDefinicao.FormCaption = pTitulo;
        pConsulta.vDefinicao.SQLSelect = u"select ID, DESCRICAO from FATURA_PRAZO"_s;
        pConsulta.vDefinicao.SQLOrdem = u"ID"_s;
        pConsulta.vDefinicao.FieldResult = u"ID"_s;
        pConsulta.AddColuna(u"Código"_s, u"ID"_s, 60);
        pConsulta.AddColuna(u"Descrição"_s, u"DESCRICAO"_s, 200);
        if (!pComFiltros)
            return;
        pConsulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
        pConsulta.AddFiltro(u"Descrição"_s, u"DESCRICAO"_s, u"DESCRICAO"_s, TFiltroTipo::TpFltr_Texto);
    }

    // A dialog the action leaves open is cancelled a few seconds later, so that a failing
    // test never hangs.
    void Responder(std::function<void(QWidget &)> pAcao)
    {
        FRespostas.Adicionar([this, pAcao](QWidget &pJanela) {
            FUsuario->Esperar(pJanela);
            pAcao(pJanela);
            auto *form = qobject_cast<TPNForm *>(&pJanela);
            QTimer::singleShot(5000, form, [form] {
                if (form->isVisible())
                    form->SetModalResult(mrCancel);
            });
        });
    }

    static QString Lembrado(const TConsultaGenerica &pConsulta, const QString &pChave)
    {
        return TOtr_Consulta::GetIniStr(
            TOtr_Consulta::SecaoConsulta(pConsulta.vDefinicao.SQLSelect, pConsulta.vDefinicao.FormCaption),
            pChave, kAusente);
    }

    QString FCaminho;
    TestSupport::TRespostasModais FRespostas;
    std::unique_ptr<TUsuarioTouch> FUsuario;
};

// A description longer than its column's width: the rows show it whole, the list scrolling
// sideways when it is wider than the dialog; the dialog's title and filters whole beside them.
TEST_P(DialogosTouch, ARowsTextLongerThanItsColumnShowsWholeAsDoesTheDialogsOwn)
{
    const QString longa = u"PARCELADO EM TRINTA, SESSENTA E NOVENTA DIAS"_s;
    TObservador(FCaminho).Executar(
        u"insert into FATURA_PRAZO (ID, DESCRICAO, STATUS, TIPO_CONTA, TIPO) values (4, '%1', 0, 0, 1)"_s.arg(
            longa));
    TConsultaGenerica consulta;
    Definir(consulta, u"Prazos longos"_s, false);
    QStringList cortados;
    Responder([&](QWidget &pJanela) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return FUsuario->Linhas(pJanela).size() == 4; }));
        cortados = FUsuario->Cortados(pJanela);
        FUsuario->Fechar(pJanela);
    });
    Executar(consulta);
    EXPECT_EQ(cortados, QStringList());
}

TEST_P(DialogosTouch, ALookupWithoutFiltersListsAtOnceAndATapReturnsTheRowsKey)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Prazos sem filtro"_s, false);
    QStringList linhas;
    bool filtros = true;
    bool teclado = true;
    Responder([&](QWidget &pJanela) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return FUsuario->Linhas(pJanela).size() == 3; }));
        linhas = FUsuario->Linhas(pJanela);
        filtros = FUsuario->FiltrosVisiveis(pJanela);
        teclado = FUsuario->TecladoVisivel(pJanela);
        FUsuario->Tocar(pJanela, 1);
    });
    EXPECT_EQ(Executar(consulta).AsInteger(), 2);
    EXPECT_EQ(linhas, (QStringList { u"1"_s, u"2"_s, u"3"_s }));
    EXPECT_FALSE(filtros);
    EXPECT_FALSE(teclado);
    EXPECT_EQ(Lembrado(consulta,
                  TOtr_Consulta::ChaveIndiceFiltro(TOtr_Consulta::ChaveConsulta(
                      consulta.vDefinicao.SQLSelect, consulta.vDefinicao.FormCaption))),
        kAusente)
        << "a lookup without filters remembers nothing";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_P(DialogosTouch, FecharAndTwoQuickEscapesEachGiveOneCancel)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Prazos para fechar"_s, false);
    Responder([&](QWidget &pJanela) { FUsuario->Fechar(pJanela); });
    Responder([&](QWidget &pJanela) {
        QTest::keyClick(&pJanela, Qt::Key_Escape);
        QTest::keyClick(&pJanela, Qt::Key_Escape);
    });
    Responder([&](QWidget &pJanela) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return FUsuario->Linhas(pJanela).size() == 3; }));
        FUsuario->Tocar(pJanela, 2);
    });
    EXPECT_TRUE(Executar(consulta).IsEmpty());
    EXPECT_TRUE(Executar(consulta).IsEmpty());
    EXPECT_EQ(Executar(consulta).AsInteger(), 3) << "the cached dialog answers the next lookup normally";
    EXPECT_TRUE(FRespostas.Esgotadas());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_P(DialogosTouch, TheMemoryIsWrittenOnlyAfterASearchWithRows)
{
    TConsultaGenerica consulta;
    // Every flavour remembers in the same section of a lookup: each run has a title of its own.
    Definir(consulta, u"Prazos com filtro "_s + QString::fromLatin1(GetParam().Nome), true);
    const QString chaveIndice = TOtr_Consulta::ChaveIndiceFiltro(
        TOtr_Consulta::ChaveConsulta(consulta.vDefinicao.SQLSelect, consulta.vDefinicao.FormCaption));
    QString depoisDoVazio;
    QStringList achados;
    Responder([&](QWidget &pJanela) {
        EXPECT_TRUE(FUsuario->Linhas(pJanela).isEmpty()) << "a lookup with filters waits for the user";
        FUsuario->Pesquisar(pJanela, 1, u"NENHUM"_s);
        depoisDoVazio = Lembrado(consulta, chaveIndice);
        FUsuario->Pesquisar(pJanela, 0, QString());
        achados = FUsuario->Linhas(pJanela);
        FUsuario->Tocar(pJanela, 0);
    });
    EXPECT_EQ(Executar(consulta).AsInteger(), 1);
    EXPECT_EQ(depoisDoVazio, kAusente);
    EXPECT_EQ(achados, (QStringList { u"1"_s, u"2"_s, u"3"_s }));
    EXPECT_EQ(Lembrado(consulta, chaveIndice), u"1"_s);
    EXPECT_EQ(Lembrado(consulta, TOtr_Consulta::ChaveTipoFiltro(u"DESCRICAO"_s)), u"0"_s);
    EXPECT_EQ(Lembrado(consulta, u"DESCRICAO"_s), kAusente) << "a plain text value is not written here";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// The stock lookups fill the work table in their before-block from the stock condition and
// list it; each search starts from an empty table, and another session's rows stay.
TEST_P(DialogosTouch, TheStockBlockGetsItsConditionQuotedAfterTheWorkTableWasEmptied)
{
    TAbsDataBase outra { nullptr };
    ASSERT_TRUE(ConectarTeste(outra, FCaminho));
    std::unique_ptr<TAbsTransaction> transacaoOutra(outra.GetNewAbsTransaction());
    transacaoOutra->StartTransaction();
    outra.ExecuteSQL(
        transacaoOutra.get(), u"insert into ESTOQUE_TEMP (ID_PRODUTO, FILTRO) values (99, 'OUTRA')"_s, {});

    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Estoque"_s;
    consulta.vDefinicao.SQLSelect = u"/*<executar_antes> insert into ESTOQUE_TEMP (ID_PRODUTO, FILTRO) "
                                    u"values (1, #OUTROS_FILTROS) </executar_antes>*/ "
                                    u"select ID_PRODUTO, FILTRO from ESTOQUE_TEMP"_s;
    consulta.vDefinicao.FieldResult = u"ID_PRODUTO"_s;
    consulta.AddColuna(u"Produto"_s, u"ID_PRODUTO"_s, 60);
    consulta.AddColuna(u"Filtro"_s, u"FILTRO"_s, 400);
    consulta.AddFiltro(u"Descrição"_s, u"DESCRICAO"_s, u"'PRODUTO D''AGUA'"_s, TFiltroTipo::TpFltr_Texto,
        QString(), u"P.DESCRICAO%s"_s);
    QList<QStringList> vistos;
    const auto filtros = [&vistos](QWidget &pJanela) {
        TDataSet *dados = dynamic_cast<IConsultaGenericaDialogo &>(pJanela).GetConsultaDataSet();
        QStringList linhas;
        for (dados->First(); !dados->Eof(); dados->Next())
            linhas << dados->FieldByName(u"ID_PRODUTO"_s).AsString() + u'|'
                    + dados->FieldByName(u"FILTRO"_s).AsString();
        vistos << linhas;
    };
    Responder([&](QWidget &pJanela) {
        FUsuario->Pesquisar(pJanela, 0, QString());
        filtros(pJanela);
        FUsuario->Pesquisar(pJanela, 0, u"D'AGUA"_s);
        filtros(pJanela);
        FUsuario->Fechar(pJanela);
    });
    EXPECT_TRUE(Executar(consulta).IsEmpty());
    ASSERT_EQ(vistos.size(), 2);
    EXPECT_EQ(vistos[0], (QStringList { u"1|1=1"_s }));
    EXPECT_EQ(vistos[1], (QStringList { u"1|1=1 and upper (P.DESCRICAO) like '%D''AGUA%'"_s }));

    std::unique_ptr<TAbsSQL> contagem(transacaoOutra->GetNewAbsSQL());
    contagem->SQL().SetText(u"select count(*) N, max(ID_PRODUTO) ID from ESTOQUE_TEMP"_s);
    contagem->ExecQuery();
    EXPECT_EQ(contagem->FieldByName(u"N"_s).AsInteger(), 1);
    EXPECT_EQ(contagem->FieldByName(u"ID"_s).AsInteger(), 99);
    contagem->Close();
    transacaoOutra->Rollback();
    outra.Desconectar(true);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

INSTANTIATE_TEST_SUITE_P(Sabores, DialogosTouch,
    ::testing::Values(
        TSabor { "Touch", TConsultaSabor::Touch }, TSabor { "Lista", TConsultaSabor::TouchFMX }),
    [](const ::testing::TestParamInfo<TSabor> &pInfo) { return std::string(pInfo.param.Nome); });

TEST(SaborDaConsulta, TheTouchListFlagWinsOverTheTouchFlag)
{
    struct TCaso {
        bool Touch;
        bool TouchNew;
        TConsultaSabor Sabor;
    };
    for (const TCaso &caso : std::initializer_list<TCaso> {
             { false, false, TConsultaSabor::Classica },
             { true, false, TConsultaSabor::Touch },
             { false, true, TConsultaSabor::TouchFMX },
             { true, true, TConsultaSabor::TouchFMX },
         })
        EXPECT_EQ(TConsultaGenerica::SaborDoContexto(caso.Touch, caso.TouchNew), caso.Sabor)
            << caso.Touch << caso.TouchNew;
}

} // namespace
