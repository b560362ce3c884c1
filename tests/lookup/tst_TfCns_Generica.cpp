#include "../data/tst_TAbsHelpers.h"
#include "../ui_vcl/AmbienteToolkit.h"
#include "tst_ConsultaHelpers.h"

#include "access/TOtr_Consulta.h"
#include "core/Rtl_DateTime.h"
#include "core/TExceptions.h"
#include "core/TTipoComum.h"
#include "lookup/TConsultaGenerica.h"
#include "lookup/TFiltroPadrao.h"
#include "support/TRespostasModais.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using TestSupport::ConectarTeste;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

const QString kSelect = u"select ID, NOME, VALOR, DATA, DOC, GRUPO from CONSULTA_TESTE"_s;
const QString kCPF = u"999.999.999-99;1; "_s;
const QString kCNPJ = u"!AA.AAA.AAA/AAAA-AA;1; "_s;

template <class T> T *Controle(QWidget &pDialogo, const char *pNome)
{
    T *controle = pDialogo.findChild<T *>(QString::fromLatin1(pNome));
    EXPECT_NE(controle, nullptr) << pNome;
    return controle;
}

// A list entry chosen with the keyboard, as a person does: Home, then Down.
void Escolher(QComboBox *pLista, int pIndice)
{
    pLista->setFocus();
    QTest::keyClick(pLista, Qt::Key_Home);
    for (int i = 0; i < pIndice; ++i)
        QTest::keyClick(pLista, Qt::Key_Down);
}

void Digitar(QLineEdit *pEdit, const QString &pTexto)
{
    QTest::mouseClick(pEdit, Qt::LeftButton);
    pEdit->setFocus();
    QTest::keyClick(pEdit, Qt::Key_Home);
    QTest::keyClicks(pEdit, pTexto);
}

// The grid's first cells, row by row.
QStringList Codigos(TfCns_Generica &pDialogo)
{
    QStringList codigos;
    for (const QString &linha : TestConsulta::Linhas(pDialogo))
        codigos << linha.section(u'|', 0, 0);
    return codigos;
}

void ClicarTitulo(TfCns_Generica &pDialogo, int pColuna)
{
    QHeaderView *cabecalho = pDialogo.Grid()->horizontalHeader();
    const QPoint ponto(cabecalho->sectionViewportPosition(pColuna) + 5, cabecalho->height() / 2);
    QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {}, ponto);
}

class DialogoConsulta : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestToolkit::Iniciar(); }

    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        FObservador = std::make_unique<TObservador>(FCaminho);
        FObservador->Executar(
            u"create table CONSULTA_TESTE (ID integer not null primary key, NOME varchar(60), "
            "VALOR numeric(15,2), DATA date, DOC varchar(20), GRUPO integer)"_s);
        for (const QString &sql :
            {
                u"insert into CONSULTA_TESTE values (1, 'ANA', 10.5, '2026-01-10', '123.456.789-01', 1)"_s,
                u"insert into CONSULTA_TESTE values (2, 'BRUNO', 20, '2026-02-10', '12.345.678/0001-99', 2)"_s,
                u"insert into CONSULTA_TESTE values (3, 'O''HARA', 0, '2026-03-10', null, 1)"_s,
            })
            FObservador->Executar(sql);
        ASSERT_TRUE(ConectarTeste(*TBaseDadosPadrao::BD(), FCaminho));
        TConsultaGenerica::INICIALIZAR();
    }

    void TearDown() override
    {
        TConsultaGenerica::INICIALIZAR();
        TBaseDadosPadrao::BD()->Desconectar(true);
    }

    // The eight kinds over the test table, in the order of the filter list.
    static void Definir(TConsultaGenerica &pConsulta, const QString &pTitulo)
    {
        pConsulta.vDefinicao.FormCaption = pTitulo;
        pConsulta.vDefinicao.SQLSelect = kSelect;
        pConsulta.vDefinicao.SQLFiltro = u"ID > 0"_s;
        pConsulta.vDefinicao.SQLOrdem = u"ID"_s;
        pConsulta.vDefinicao.FieldResult = u"ID"_s;
        pConsulta.AddColuna(u"Código"_s, u"ID"_s, 60);
        pConsulta.AddColuna(u"Nome"_s, u"NOME"_s, 200);
        pConsulta.AddFiltro(u"Nome"_s, u"NOME"_s, u"NOME"_s, TFiltroTipo::TpFltr_Texto);
        pConsulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
        pConsulta.AddFiltro(u"Valor"_s, u"VALOR"_s, u"VALOR"_s, TFiltroTipo::TpFltr_Numero);
        pConsulta.AddFiltro(u"Data"_s, u"DATA"_s, u"DATA"_s, TFiltroTipo::TpFltr_DataPeriodo);
        pConsulta.AddFiltro(u"CPF"_s, u"DOC"_s, u"DOC"_s, TFiltroTipo::TpFltr_ComMascara, kCPF);
        pConsulta.AddFiltro(u"Nome livre"_s, u"NOME"_s, u"NOME"_s, TFiltroTipo::TpFltr_TextoComposto);
        pConsulta.PopulaCmbBox(u"Grupo|Um"_s, u"GRUPO = 1"_s, false, true);
        pConsulta.PopulaCmbBox(u"Grupo|Dois"_s, u"GRUPO = 2"_s, true, false);
        pConsulta.AddFiltro(
            u"CNPJ"_s, u"DOC"_s, u"DOC = '@cnpj_cpf'"_s, TFiltroTipo::TpFltr_ComMascaraComposto, kCNPJ);
    }

    int Linhas() { return FObservador->Valor(u"select count(*) from CONSULTA_TESTE"_s).AsInteger(); }

    QString FCaminho;
    std::unique_ptr<TObservador> FObservador;
    TestSupport::TRespostasModais FRespostas;
};

struct TCasoFiltro {
    int Filtro;
    int Comparacao; // -1: the kind has none
    QStringList Digitado; // one text per value field (the period takes two)
    QString Condicao;
    QStringList Codigos;
};

// Enter in a value field searches with the filter bar as typed.
void Pesquisar(TfCns_Generica &pDialogo, const TCasoFiltro &pCaso)
{
    Escolher(Controle<QComboBox>(pDialogo, "CmbBox_FiltrarPor"), pCaso.Filtro);
    auto *opcoes = Controle<QComboBox>(pDialogo, "CmbBox_TextTipo");
    if (pCaso.Comparacao >= 0)
        Escolher(opcoes, pCaso.Comparacao);
    const auto tecla = [](QWidget *pCampo) { QTest::keyClick(pCampo, Qt::Key_Return); };
    switch (pCaso.Filtro) {
    case 1:
    case 2:
        Digitar(Controle<QLineEdit>(pDialogo, "NumEd_IntValorCampo"), pCaso.Digitado.value(0));
        tecla(Controle<QLineEdit>(pDialogo, "NumEd_IntValorCampo"));
        break;
    case 3:
        Digitar(Controle<QLineEdit>(pDialogo, "MskEd_DtIni"), pCaso.Digitado.value(0));
        tecla(Controle<QLineEdit>(pDialogo, "MskEd_DtIni"));
        Digitar(Controle<QLineEdit>(pDialogo, "MskEd_DtFim"), pCaso.Digitado.value(1));
        tecla(Controle<QLineEdit>(pDialogo, "MskEd_DtFim"));
        break;
    case 4:
    case 7:
        Digitar(Controle<QLineEdit>(pDialogo, "MskEd_FiltroComMascara"), pCaso.Digitado.value(0));
        tecla(Controle<QLineEdit>(pDialogo, "MskEd_FiltroComMascara"));
        break;
    case 6:
        opcoes->setFocus();
        tecla(opcoes);
        break;
    default:
        Digitar(Controle<QLineEdit>(pDialogo, "Ed_TextValorCampo"), pCaso.Digitado.value(0));
        tecla(Controle<QLineEdit>(pDialogo, "Ed_TextValorCampo"));
        break;
    }
}

} // namespace

TEST_F(DialogoConsulta, EachKindHandsTheQueryItsStatement)
{
    const QString inicio = kSelect + u"\r\n where ID > 0"_s;
    const QList<TCasoFiltro> casos = {
        { 0, 0, { u"an"_s }, u" and (upper (NOME) like '%AN%')"_s, { u"1"_s } },
        { 0, 1, { u"ana"_s }, u" and (upper (NOME) like 'ANA')"_s, { u"1"_s } },
        { 0, 2, { u"br"_s }, u" and (upper (NOME) like 'BR%')"_s, { u"2"_s } },
        { 0, 3, { u"ara"_s }, u" and (upper (NOME) like '%ARA')"_s, { u"3"_s } },
        { 0, 0, { u"o'h"_s }, u" and (upper (NOME) like '%O''H%')"_s, { u"3"_s } },
        { 0, 0, { u"_A%"_s }, u" and (upper (NOME) like '%_A%%')"_s, { u"1"_s, u"3"_s } },
        { 1, -1, { u"2"_s }, u" and (ID = 2)"_s, { u"2"_s } },
        { 1, -1, { u"0"_s }, QString(), { u"1"_s, u"2"_s, u"3"_s } },
        { 2, -1, { u"20"_s }, u" and (VALOR = 20)"_s, { u"2"_s } },
        { 3, -1, { u"01012026"_s, u"31012026"_s }, u" and (DATA between '01/01/2026' and '01/31/2026')"_s,
            { u"1"_s } },
        { 3, -1, { QString(), QString() }, QString(), { u"1"_s, u"2"_s, u"3"_s } },
        { 4, -1, { u"12345678901"_s }, u" and (DOC = '123.456.789-01')"_s, { u"1"_s } },
        { 4, -1, { QString() }, QString(), { u"1"_s, u"2"_s, u"3"_s } },
        { 5, -1, { u"run"_s }, u" and (upper (NOME) like '%RUN%')"_s, { u"2"_s } },
        { 6, -1, {}, u" and (GRUPO = 2)"_s, { u"2"_s } },
        { 7, -1, { u"12345678000199"_s }, u" and (DOC = '12.345.678/0001-99')"_s, { u"2"_s } },
        { 7, -1, { QString() }, QString(), { u"1"_s, u"2"_s, u"3"_s } },
    };
    TConsultaGenerica consulta;
    Definir(consulta, u"Tipos"_s);
    for (const TCasoFiltro &caso : casos) {
        SCOPED_TRACE(QStringLiteral("filter %1 typed %2")
                         .arg(caso.Filtro)
                         .arg(caso.Digitado.join(u','))
                         .toStdString());
        FRespostas.Adicionar([&caso, inicio](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            Pesquisar(dialogo, caso);
            EXPECT_EQ(dialogo.SQL(), inicio + caso.Condicao + u"\r\n order by ID"_s);
            EXPECT_EQ(Codigos(dialogo), caso.Codigos);
            EXPECT_EQ(dialogo.focusWidget(), dialogo.Grid()) << "rows found: the grid takes the focus";
            TestConsulta::Confirmar(dialogo, -1);
        });
        EXPECT_TRUE(consulta.Execute().IsEmpty());
    }
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, WrongPeriodsAndDatesAreToldAndTheDialogStaysOpen)
{
    TestToolkit::TDialogosGravados avisos;
    TConsultaGenerica consulta;
    Definir(consulta, u"Mensagens"_s);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        // Leaving a field is a focus change, which only an active window sees.
        dialogo.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo));
        auto *inicio = Controle<QLineEdit>(dialogo, "MskEd_DtIni");
        auto *fim = Controle<QLineEdit>(dialogo, "MskEd_DtFim");
        Escolher(Controle<QComboBox>(dialogo, "CmbBox_FiltrarPor"), 3);
        Digitar(inicio, u"10022026"_s);
        QTest::keyClick(inicio, Qt::Key_Return);
        EXPECT_EQ(dialogo.focusWidget(), fim) << "Enter in the start date moves on";
        QTest::keyClick(fim, Qt::Key_Return);
        Digitar(fim, u"01022026"_s);
        QTest::keyClick(fim, Qt::Key_Return);
        Digitar(inicio, u"99999999"_s);
        QTest::keyClick(inicio, Qt::Key_Return);
        EXPECT_EQ(dialogo.focusWidget(), inicio) << "a wrong date keeps the focus";
        Digitar(inicio, u"01022026"_s);
        Escolher(Controle<QComboBox>(dialogo, "CmbBox_FiltrarPor"), 0);
        Digitar(Controle<QLineEdit>(dialogo, "Ed_TextValorCampo"), u"zzz"_s);
        QTest::keyClick(Controle<QLineEdit>(dialogo, "Ed_TextValorCampo"), Qt::Key_Return);
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 0);
        QTest::mouseClick(dialogo.Grid()->viewport(), Qt::LeftButton);
        dialogo.Grid()->setFocus();
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
        EXPECT_TRUE(dialogo.isVisible()) << "Enter on an empty grid keeps the dialog open";
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_TRUE(consulta.Execute().IsEmpty());
    ASSERT_EQ(avisos.Dialogos.size(), 4) << avisos.Dialogos.join(u'\n').toStdString();
    const QStringList esperados
        = { u"Preencha as duas datas para filtrar!"_s, u"Data inicial não pode ser maior que data final!"_s,
              u"Data invalida!"_s, u"Não foi Selecionado nenhum registro!"_s };
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_TRUE(avisos.Dialogos[i].contains(esperados[i])) << avisos.Dialogos[i].toStdString();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, ASearchWithRowsIsRememberedAndTheNextShowingChoosesItAgain)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Memória"_s);
    consulta.FiltroPadraoIni = true;
    const QString secao = TOtr_Consulta::SecaoConsulta(kSelect, u"Memória"_s);
    const QString indice
        = TOtr_Consulta::ChaveIndiceFiltro(TOtr_Consulta::ChaveConsulta(kSelect, u"Memória"_s));
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        Pesquisar(dialogo, { 0, 2, { u"an"_s }, {}, {} });
        Pesquisar(dialogo, { 1, -1, { u"99"_s }, {}, {} });
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 0);
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_TRUE(consulta.Execute().IsEmpty());
    EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, indice, u"?"_s), u"0"_s)
        << "a search without rows writes nothing";
    EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, u"NOME_TIPO"_s, u"?"_s), u"2"_s);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, u"NOME"_s, u"?"_s), u"AN"_s);
    EXPECT_EQ(TOtr_Consulta::GetIniStr(secao, u"ID"_s, u"?"_s), u"?"_s);

    TConsultaGenerica::INICIALIZAR();
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(Controle<QComboBox>(dialogo, "CmbBox_FiltrarPor")->currentText(), u"Nome"_s);
        EXPECT_EQ(Controle<QComboBox>(dialogo, "CmbBox_TextTipo")->currentText(), u"Começando por:"_s);
        EXPECT_EQ(Controle<QLineEdit>(dialogo, "Ed_TextValorCampo")->text(), u"AN"_s);
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_TRUE(consulta.Execute().IsEmpty()) << "built anew, the file still chooses the filter";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, RememberedIndexesThatAreNotNumbersReadAsTheDefault)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Corrompida"_s);
    const QString secao = TOtr_Consulta::SecaoConsulta(kSelect, u"Corrompida"_s);
    TOtr_Consulta::SetIniStr(secao,
        TOtr_Consulta::ChaveIndiceFiltro(TOtr_Consulta::ChaveConsulta(kSelect, u"Corrompida"_s)), u"x"_s);
    TOtr_Consulta::SetIniStr(secao, u"NOME_TIPO"_s, u"dois"_s);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(Controle<QComboBox>(dialogo, "CmbBox_FiltrarPor")->currentIndex(), 0);
        EXPECT_EQ(Controle<QComboBox>(dialogo, "CmbBox_TextTipo")->currentIndex(), 0);
        TestConsulta::Confirmar(dialogo, -1);
    });
    EXPECT_NO_THROW(consulta.Execute());
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, ARememberedIndexBeyondTheListSelectsNoFilterAndSearchesTheFixedConditionOnly)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Além"_s);
    TOtr_Consulta::SetIniStr(TOtr_Consulta::SecaoConsulta(kSelect, u"Além"_s),
        TOtr_Consulta::ChaveIndiceFiltro(TOtr_Consulta::ChaveConsulta(kSelect, u"Além"_s)), u"40"_s);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(Controle<QComboBox>(dialogo, "CmbBox_FiltrarPor")->currentIndex(), -1);
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 3) << "a lookup opens on its first rows";
        auto *texto = Controle<QLineEdit>(dialogo, "Ed_TextValorCampo");
        Digitar(texto, u"zzz"_s);
        QTest::keyClick(texto, Qt::Key_Return);
        EXPECT_EQ(dialogo.SQL(), kSelect + u"\r\n where ID > 0\r\n order by ID"_s);
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 3);
        TestConsulta::Confirmar(dialogo, -1);
    });
    consulta.Execute();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, TitleClicksSortAscendingThenDescendingAndTheOrderStaysWithTheCachedDialog)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Ordem"_s);
    consulta.ConsultaAutomatico = true;
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(Codigos(dialogo), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
        const QList<std::pair<int, QString>> cliques = { { 1, u"NOME ASC"_s }, { 1, u"NOME DESC"_s },
            { 1, u"NOME ASC"_s }, { 0, u"ID ASC"_s }, { 1, u"NOME ASC"_s }, { 1, u"NOME DESC"_s } };
        const QList<QStringList> ordens
            = { { u"1"_s, u"2"_s, u"3"_s }, { u"3"_s, u"2"_s, u"1"_s }, { u"1"_s, u"2"_s, u"3"_s },
                  { u"1"_s, u"2"_s, u"3"_s }, { u"1"_s, u"2"_s, u"3"_s }, { u"3"_s, u"2"_s, u"1"_s } };
        for (int i = 0; i < cliques.size(); ++i) {
            ClicarTitulo(dialogo, cliques[i].first);
            EXPECT_EQ(dialogo.SQLOrdem(), cliques[i].second) << i;
            EXPECT_TRUE(dialogo.SQL().endsWith(u" order by "_s + cliques[i].second)) << i;
            EXPECT_EQ(Codigos(dialogo), ordens[i]) << i;
        }
        TestConsulta::Confirmar(dialogo, -1);
    });
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(Codigos(dialogo), (QStringList { u"3"_s, u"2"_s, u"1"_s }));
        TestConsulta::Confirmar(dialogo, 0);
    });
    consulta.Execute();
    EXPECT_EQ(consulta.Execute().AsInteger(), 3);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, DefaultFiltersThatDoNotFitAreInternalErrors)
{
    struct TCaso {
        std::function<TFiltroPadrao *(QObject *)> Criar;
        QString Mensagem;
    };
    const QList<TCaso> casos = {
        { [](QObject *pDono) {
             return new TFiltroPadraoTexto(pDono, u"NAO_HA"_s, TFiltroTipo::TpFltr_Texto, u"A"_s);
         },
            u"Filtro padrão não encontrado em TfCns_Generica."_s },
        { [](QObject *pDono) {
             return new TFiltroPadraoComMascara(pDono, u"DOC"_s, u"123.456.789-01"_s, u"99;1;_"_s);
         },
            u"Filtro padrão não encontrado em TfCns_Generica."_s },
        { [](QObject *pDono) {
             return new TFiltroPadraoNumero(pDono, u"NOME"_s, TFiltroTipo::TpFltr_Inteiro, 1);
         },
            u"Tipo de filtro não compatível em TfCns_Generica."_s },
        { [](QObject *pDono) { return new TFiltroPadrao(pDono, QString(), TFiltroTipo::TpFltr_Dictionary); },
            u"Tipo de filtro padrão não implementado."_s },
    };
    for (const TCaso &caso : casos) {
        TConsultaGenerica consulta;
        Definir(consulta, u"Padrão"_s);
        TFiltroPadrao *padrao = caso.Criar(&consulta);
        consulta.FiltroPadrao = padrao;
        try {
            consulta.Execute();
            ADD_FAILURE() << "no error for " << caso.Mensagem.toStdString();
        } catch (const TExceptionErroInterno &e) {
            EXPECT_EQ(e.Message(), caso.Mensagem);
        }
    }
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, ADefaultFilterFillsItsEditorsAndSearchesAsTheDialogIsBuilt)
{
    TConsultaGenerica consulta;
    Definir(consulta, u"Preenchido"_s);
    TFiltroPadraoPeriodo periodo(
        nullptr, u"DATA"_s, Rtl::EncodeDate(2026, 2, 1), Rtl::EncodeDate(2026, 3, 31));
    consulta.FiltroPadrao = &periodo;
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_TRUE(dialogo.SQL().contains(u"(DATA between '02/01/2026' and '03/31/2026')"_s))
            << dialogo.SQL().toStdString();
        EXPECT_EQ(Codigos(dialogo), (QStringList { u"2"_s, u"3"_s }));
        EXPECT_EQ(dialogo.focusWidget(), dialogo.Grid());
        TestConsulta::Confirmar(dialogo, 1);
    });
    EXPECT_EQ(consulta.Execute().AsInteger(), 3);
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// Only the definition's own select may carry a block; one typed into a filter is plain text.
TEST_F(DialogoConsulta, ATypedExecutarAntesBlockRunsNothingAndTheDefinitionsOwnRunsBeforeEachSearch)
{
    TestToolkit::TDialogosGravados avisos;
    const QString bloco
        = u"/*<executar_antes>execute block as begin "
          "rdb$set_context('USER_SESSION', 'BLOCO', cast(coalesce(rdb$get_context('USER_SESSION', "
          "'BLOCO'), '0') as integer) + 1); end</executar_antes>*/ "_s;
    const QString digitado = u"x' */ /*<executar_antes>delete from CONSULTA_TESTE</executar_antes>*/ --"_s;
    int vezes = 0;
    for (const bool paginada : { false, true }) {
        SCOPED_TRACE(paginada ? "paged" : "all rows");
        vezes += 4; // the opening search and the three typed below
        TConsultaGenerica consulta;
        consulta.vDefinicao.FormCaption = paginada ? u"Bloco paginado"_s : u"Bloco"_s;
        consulta.vDefinicao.SQLSelect = bloco
            + u"select ID, NOME, rdb$get_context('USER_SESSION', 'BLOCO') as BLOCO from CONSULTA_TESTE"_s;
        consulta.vDefinicao.SQLOrdem = u"ID"_s;
        consulta.vDefinicao.FieldResult = u"ID"_s;
        consulta.AddColuna(u"Código"_s, u"ID"_s, 60);
        consulta.AddColuna(u"Vezes"_s, u"BLOCO"_s, 60);
        consulta.AddFiltro(u"Nome"_s, u"NOME"_s, u"NOME"_s, TFiltroTipo::TpFltr_Texto);
        consulta.Paginada = paginada;
        QStringList vistas;
        FRespostas.Adicionar([&](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            for (const int comparacao : { 0, 1 }) {
                Pesquisar(dialogo, { 0, comparacao, { digitado }, {}, {} });
                EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 0);
                EXPECT_FALSE(dialogo.SQL().contains(u"set_context"_s)) << "the block is run apart";
            }
            auto *texto = Controle<QLineEdit>(dialogo, "Ed_TextValorCampo");
            texto->clear();
            QTest::keyClick(texto, Qt::Key_Return);
            vistas = TestConsulta::Linhas(dialogo);
            TestConsulta::Confirmar(dialogo, -1);
        });
        EXPECT_TRUE(consulta.Execute().IsEmpty());
        EXPECT_EQ(Linhas(), 3) << "the typed DELETE never ran";
        const QString contagem = QString::number(vezes);
        EXPECT_EQ(vistas, (QStringList { u"1|"_s + contagem, u"2|"_s + contagem, u"3|"_s + contagem }))
            << "the definition's block ran once before each of the four searches";
    }
    EXPECT_TRUE(avisos.Dialogos.isEmpty()) << avisos.Dialogos.join(u'\n').toStdString();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, AColumnWithoutItsFieldShowsEmptyCellsAndOfTwoFieldsOfOneNameTheFirstShows)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select a.ID, a.NOME, b.NOME from CONSULTA_TESTE a "
                                    "join CONSULTA_TESTE b on b.ID = a.ID + 1"_s;
    consulta.vDefinicao.SQLOrdem = u"a.ID"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Nome"_s, u"NOME"_s, 100);
    consulta.AddColuna(u"Falta"_s, u"NAO_HA"_s, 100);
    consulta.AddColuna(u"Código"_s, u"ID"_s, 50);
    QStringList linhas;
    FRespostas.Adicionar([&linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        linhas = TestConsulta::Linhas(dialogo);
        EXPECT_FALSE(Controle<QWidget>(dialogo, "Panel")->isVisible()) << "no filters: no filter bar";
        TestConsulta::Confirmar(dialogo, 1);
    });
    EXPECT_EQ(consulta.Execute().AsInteger(), 2);
    EXPECT_EQ(linhas, (QStringList { u"ANA||1"_s, u"BRUNO||2"_s }));
}

TEST_F(DialogoConsulta, ASingleNarrowColumnIsWidenedAndTitlesWiderThanTheirColumnWidenIt)
{
    TConsultaGenerica unica;
    unica.vDefinicao.SQLSelect = u"select ID from CONSULTA_TESTE"_s;
    unica.vDefinicao.FieldResult = u"ID"_s;
    unica.AddColuna(u"Código"_s, u"ID"_s, 50);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(dialogo.Grid()->columnWidth(0), 1800);
        EXPECT_GT(Controle<QScrollArea>(dialogo, "ScrollBox1")->horizontalScrollBar()->maximum(), 0);
        TestConsulta::Confirmar(dialogo, -1);
    });
    unica.Execute();

    TConsultaGenerica duas;
    duas.vDefinicao.SQLSelect = u"select ID, NOME from CONSULTA_TESTE"_s;
    duas.vDefinicao.FieldResult = u"ID"_s;
    duas.AddColuna(u"Um título bem mais largo"_s, u"ID"_s, 10);
    duas.AddColuna(u"Nome"_s, u"NOME"_s, 300);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_GT(dialogo.Grid()->columnWidth(0), 100) << "1.3 times its title";
        EXPECT_EQ(dialogo.Grid()->columnWidth(1), 300);
        EXPECT_EQ(dialogo.width(), dialogo.Grid()->columnWidth(0) + 300 + 45);
        TestConsulta::Confirmar(dialogo, -1);
    });
    duas.Execute();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST_F(DialogoConsulta, APagedLookupShowsAPageAndLoadsTheNextNearItsEnd)
{
    for (int id = 10; id < 260; ++id)
        FObservador->Executar(u"insert into CONSULTA_TESTE (ID, NOME) values (%1, 'P%1')"_s.arg(id));
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID, NOME from CONSULTA_TESTE"_s;
    consulta.vDefinicao.SQLOrdem = u"ID"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    consulta.AddColuna(u"Nome"_s, u"NOME"_s, 200);
    consulta.Paginada = true;
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 100);
        dialogo.Grid()->setFocus();
        QTest::keyClick(dialogo.Grid(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(dialogo.Grid()->model()->rowCount(), 200);
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
    });
    EXPECT_EQ(consulta.Execute().AsInteger(), 106) << "the row the keyboard reached";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// The lookup reads on demand: its first rows show at once, the grid reads the rest as it
// scrolls to its end, and every row can be reached and chosen.
TEST_F(DialogoConsulta, ALookupListsItsFirstRowsAndReadsTheRestAsTheGridScrollsDown)
{
    for (int id = 10; id < 260; ++id)
        FObservador->Executar(u"insert into CONSULTA_TESTE (ID, NOME) values (%1, 'P%1')"_s.arg(id));
    const int linhas = Linhas();
    TConsultaGenerica consulta;
    consulta.vDefinicao.SQLSelect = u"select ID, NOME from CONSULTA_TESTE"_s;
    consulta.vDefinicao.SQLOrdem = u"ID"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 60);
    consulta.AddColuna(u"Nome"_s, u"NOME"_s, 200);
    FRespostas.Adicionar([linhas](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        const QAbstractItemModel &modelo = *dialogo.Grid()->model();
        EXPECT_EQ(modelo.rowCount(), 50);
        dialogo.Grid()->setFocus();
        for (int tecla = 0; tecla < 10 && modelo.rowCount() < linhas; ++tecla)
            QTest::keyClick(dialogo.Grid(), Qt::Key_End, Qt::ControlModifier);
        ASSERT_EQ(modelo.rowCount(), linhas);
        QTest::keyClick(dialogo.Grid(), Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(modelo.index(linhas - 1, 1).data().toString(), u"P259"_s);
        QTest::keyClick(dialogo.Grid(), Qt::Key_Return);
    });
    EXPECT_EQ(consulta.Execute().AsInteger(), 259) << "the last row, reached by the keyboard";
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// As a person meets the lookup: the question it asks in view, the value typed where the focus
// stands, Enter searching, one Tab to the grid, and the row picked with Enter or a double click.
TEST_F(DialogoConsulta, APersonSeesTheQuestionSearchesWithEnterAndPicksTheRowWithEnterOrADoubleClick)
{
    struct TCaso {
        TSysTheme Tema;
        bool SemMoldura;
        bool PelaTab;
        bool DuploClique;
    };
    const TSysTheme temaAnterior = CoresSistema().Tipo;
    const QList<TCaso> casos = {
        { TSysTheme::TSysTheme_Padrao, false, false, false },
        { TSysTheme::TSysTheme_Dashboard2, true, false, true },
        { TSysTheme::TSysTheme_Padrao, false, true, true },
        { TSysTheme::TSysTheme_Dashboard2, true, true, false },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(QStringLiteral("frameless %1, tab %2, double click %3")
                         .arg(caso.SemMoldura)
                         .arg(caso.PelaTab)
                         .arg(caso.DuploClique)
                         .toStdString());
        CoresSistema().Tipo = caso.Tema;
        TConsultaGenerica::INICIALIZAR();
        TConsultaGenerica consulta;
        Definir(consulta, u"Funcionarios /Cargo"_s);
        FRespostas.Adicionar([&caso](QWidget &pJanela) {
            auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
            // A failed step leaves the lookup without a choice instead of waiting on it.
            const auto sair = qScopeGuard([&dialogo] {
                if (dialogo.isVisible())
                    QTest::keyClick(&dialogo, Qt::Key_Escape);
            });
            dialogo.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogo, 30000));
            auto *titulo = Controle<QLabel>(dialogo, "Lbl_Titulo");
            EXPECT_EQ(dialogo.windowFlags().testFlag(Qt::FramelessWindowHint), caso.SemMoldura);
            EXPECT_EQ(titulo->isVisible(), caso.SemMoldura) << "the question shows in a title bar or on top";
            EXPECT_EQ(titulo->text(), u"Funcionarios /Cargo"_s);
            QWidget *foco = QApplication::focusWidget();
            ASSERT_EQ(foco, Controle<QLineEdit>(dialogo, "Ed_TextValorCampo"));
            QTest::keyClicks(foco, u"br"_s);
            QTest::keyClick(foco, caso.PelaTab ? Qt::Key_Tab : Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), dialogo.Grid());
            if (caso.PelaTab) {
                EXPECT_EQ(Codigos(dialogo), QStringList({ u"1"_s, u"2"_s, u"3"_s })) << "Tab does not search";
                QTest::mouseClick(Controle<QLineEdit>(dialogo, "Ed_TextValorCampo"), Qt::LeftButton);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            ASSERT_EQ(Codigos(dialogo), QStringList({ u"2"_s })) << "Enter in the value field searched";
            if (caso.DuploClique) {
                const QRect linha = dialogo.Grid()->visualRect(dialogo.Grid()->model()->index(0, 1));
                QTest::mouseDClick(dialogo.Grid()->viewport(), Qt::LeftButton, {}, linha.center());
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        });
        EXPECT_EQ(consulta.Execute().AsInteger(), 2);
    }
    CoresSistema().Tipo = temaAnterior;
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

// However narrow its columns, a lookup keeps its filter bar's value field whole inside it.
TEST_F(DialogoConsulta, NarrowColumnsLeaveTheValueFieldWholeInsideTheDialog)
{
    TConsultaGenerica consulta;
    consulta.vDefinicao.FormCaption = u"Consulta de Sistema"_s;
    consulta.vDefinicao.SQLSelect = u"select ID, NOME from CONSULTA_TESTE"_s;
    consulta.vDefinicao.FieldResult = u"ID"_s;
    consulta.AddColuna(u"Código"_s, u"ID"_s, 40);
    consulta.AddColuna(u"Nome"_s, u"NOME"_s, 120);
    consulta.AddFiltro(u"Nome"_s, u"NOME"_s, u"NOME"_s, TFiltroTipo::TpFltr_Texto);
    consulta.AddFiltro(u"Código"_s, u"ID"_s, u"ID"_s, TFiltroTipo::TpFltr_Inteiro);
    consulta.AddFiltro(u"Nome livre"_s, u"NOME"_s, u"NOME"_s, TFiltroTipo::TpFltr_TextoComposto);
    FRespostas.Adicionar([](QWidget &pJanela) {
        auto &dialogo = dynamic_cast<TfCns_Generica &>(pJanela);
        auto *barra = Controle<QWidget>(dialogo, "Panel");
        for (int filtro = 0; filtro < 3; ++filtro) {
            Escolher(Controle<QComboBox>(dialogo, "CmbBox_FiltrarPor"), filtro);
            QLineEdit *campo = filtro == 1 ? Controle<QLineEdit>(dialogo, "NumEd_IntValorCampo")
                                           : Controle<QLineEdit>(dialogo, "Ed_TextValorCampo");
            ASSERT_TRUE(campo->isVisible()) << filtro;
            EXPECT_LE(campo->geometry().right(), barra->width() - 1) << filtro;
            EXPECT_GE(campo->width(), 250) << filtro;
        }
        TestConsulta::Confirmar(dialogo, -1);
    });
    consulta.Execute();
    EXPECT_EQ(FRespostas.Inesperados, 0);
}

TEST(DialogoConsultaTexto, DescriptionHintBreaksLinesAtTheBlankBeforeEach90thPlace)
{
    const QString semBranco(200, u'x');
    EXPECT_EQ(TfCns_Generica::QuebrarLinhas(u"curto"_s), u"curto"_s);
    EXPECT_EQ(TfCns_Generica::QuebrarLinhas(semBranco),
        semBranco.left(89) + u"\r\n"_s + semBranco.mid(89, 88) + u"\r\n"_s + semBranco.mid(177));
    const QString palavras = QString(85, u'a') + u' ' + QString(20, u'b');
    EXPECT_EQ(TfCns_Generica::QuebrarLinhas(palavras), QString(85, u'a') + u"\r\n "_s + QString(20, u'b'));
}
