// The registry lookups: what each builds through the runner seam, what each returns, and what
// the built statements list on a few rows.

#include "../../ui_vcl/AmbienteToolkit.h"
#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "config/TSysCfgGlobals.h"
#include "core/TExceptions.h"
#include "data/TBaseDadosPadrao.h"
#include "lookup/catalogue/TPN_Consulta.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestSupport::TObservador;

namespace {

using S = TPN_Consulta;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    EXPECT_EQ(captura.Vistas.size(), 1);
    return captura.Vistas.value(0);
}

class CatalogoCadastros : public ::testing::Test {
protected:
    // Once per program: both suites share the session.
    static void SetUpTestSuite()
    {
        static bool iniciado = false;
        if (!std::exchange(iniciado, true))
            TestToolkit::Iniciar();
    }
};

struct TCasoCondicao {
    const char *Nome;
    std::function<void(const QString &)> Chamada;
    // The condition for an empty, a blank and a filled where text.
    QString Vazio;
    QString Branco;
    QString Preenchido;
};

TEST_F(CatalogoCadastros, EachFormOfTheCallersWhereTextWithEmptyBlankAndFilledText)
{
    const QString texto = u"ID > 1"_s;
    const QString suporte = u"(CF.TIPO in (1,7,8,6)) and (USU.STATUS = 0)"_s;
    const QString fornecedor = u"Cad.CHK_FORNECEDOR = 'S'"_s;
    const QList<TCasoCondicao> casos {
        // assigned: the text as it is.
        { "TransportadoraPlaca", [](const QString &w) { S::TransportadoraPlaca(w); }, QString(), u"  "_s,
            texto },
        { "UsuarioREP", [](const QString &w) { S::UsuarioREP(w); }, QString(), u"  "_s, texto },
        // when not blank.
        { "LayoutDinamico", [](const QString &w) { S::LayoutDinamico(w); }, QString(), QString(), texto },
        { "LayoutHTML", [](const QString &w) { S::LayoutHTML(w, nullptr); }, QString(), QString(), texto },
        { "RelatorioDinamico", [](const QString &w) { S::RelatorioDinamico(w); }, QString(), QString(),
            texto },
        // Estado and Cidade apply their text too, when it is not blank.
        { "Estado", [](const QString &w) { S::Estado(w); }, QString(), QString(), texto },
        { "Cidade", [](const QString &w) { S::Cidade(w, u"Consulta de Cidade"_s); }, QString(), QString(),
            texto },
        // fixed, then caller: a blank text adds no dangling "and".
        { "FornecedorTodos", [](const QString &w) { S::FornecedorTodos(w); }, fornecedor, fornecedor,
            fornecedor + u"\rand "_s + texto },
        // caller, then fixed.
        { "EmpresaGrupo", [](const QString &w) { S::EmpresaGrupo(w, true); }, u"(CadG.STATUS = 1)"_s,
            u"(CadG.STATUS = 1)"_s, texto + u" and (CadG.STATUS = 1)"_s },
        // condition list: the caller's text in parentheses first.
        { "UsuarioSuporte", [](const QString &w) { S::UsuarioSuporte(w); }, suporte, suporte,
            u"(ID > 1) and "_s + suporte },
        { "UsuarioTester", [](const QString &w) { S::UsuarioTester(w); },
            u"(CF.TIPO = 5) and (USU.STATUS = 0)"_s, u"(CF.TIPO = 5) and (USU.STATUS = 0)"_s,
            u"(ID > 1) and (CF.TIPO = 5) and (USU.STATUS = 0)"_s },
    };
    for (const TCasoCondicao &caso : casos) {
        EXPECT_EQ(Construir([&] { caso.Chamada(QString()); }).Definicao.SQLFiltro, caso.Vazio) << caso.Nome;
        EXPECT_EQ(Construir([&] { caso.Chamada(u"  "_s); }).Definicao.SQLFiltro, caso.Branco) << caso.Nome;
        EXPECT_EQ(Construir([&] { caso.Chamada(texto); }).Definicao.SQLFiltro, caso.Preenchido) << caso.Nome;
    }
}

struct TCasoDefinicao {
    const char *Nome;
    TChamada Chamada;
    QString Titulo;
    QString Ordem;
    QString Chave;
    QString Condicao;
    QStringList Colunas; // "caption|field|width"
    QStringList Filtros; // "caption|sql"
};

QStringList FiltrosCurtos(const TVista &pVista)
{
    QStringList filtros;
    for (const TConsultaFiltro &filtro : pVista.FiltrosDef)
        filtros << filtro.Descricao + u'|' + filtro.FieldSQL;
    return filtros;
}

TEST_F(CatalogoCadastros, GoldenDefinitionOfEachRegistryMember)
{
    const QStringList idDescricao { u"ID|ID|60"_s, u"Descricao|DESCRICAO|300"_s };
    const QStringList cadastro { u"Código|ID|60"_s, u"CNPJ/CPF|CNPJ_CPF|110"_s,
        u"Razão Social|RAZAO_SOCIAL|260"_s, u"Fantasia|FANTASIA|260"_s };
    const QStringList filtrosCadastro { u"Razão Social|Cad.RAZAO_SOCIAL"_s, u"Fantasia|Cad.FANTASIA"_s,
        u"Código|Cad.ID"_s, u"CPF|Cad.CNPJ_CPF"_s, u"CNPJ|Cad.CNPJ_CPF"_s };
    const QStringList listaServico { u"ID|ID|60"_s, u"Código|CODIGO|60"_s, u"Descrição|DESCRICAO|605"_s };
    const QList<TCasoDefinicao> casos {
        { "TransportadoraPlaca", [] { S::TransportadoraPlaca(QString()); }, u"Consulta de Placa"_s,
            u"Trans_Placa.ID"_s, u"ID"_s, QString(),
            { u"Descrição|descricao|300"_s, u"Placa|Placa|70"_s, u"Placa UF|Placa_UF|70"_s,
                u"ANTT|ANTT|300"_s },
            {} },
        { "Justificativa", [] { S::Justificativa(); }, u"Consulta de Justificativas"_s, u"NOME"_s, u"ID"_s,
            QString(), { u"Código|ID|53"_s, u"Nome|Nome|100"_s, u"Descrição|JUSTIFICATIVA|260"_s }, {} },
        { "EmpresaGrupo with filters", [] { S::EmpresaGrupo(QString(), true); },
            u"Consulta Grupo de Empresas"_s, u"DESCRICAO"_s, u"ID"_s, u"(CadG.STATUS = 1)"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s },
            { u"Descrição|CadG.DESCRICAO"_s, u"Código|CadG.ID"_s } },
        { "EmpresaGrupo without filters", [] { S::EmpresaGrupo(u"CadG.ID <> 3"_s, false); },
            u"Consulta Grupo de Empresas"_s, u"DESCRICAO"_s, u"ID"_s, u"CadG.ID <> 3 and (CadG.STATUS = 1)"_s,
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s }, {} },
        { "Estado", [] { S::Estado(QString()); }, u"Consulta de Estados"_s, u"UF desc"_s, u"UF"_s, QString(),
            { u"UF|UF|300"_s }, { u"Estado|UF"_s } },
        { "JustificativaCategoriaREPN", [] { S::JustificativaCategoriaREPN(); },
            u"Consulta de Categoria de Justificativa"_s, u"Just.DESCRICAO"_s, u"ID"_s, QString(),
            { u"Código|ID|100"_s, u"Categoria|DESCRICAO|200"_s },
            { u"Descrição|Just.DESCRICAO"_s, u"Código|Just.ID"_s } },
        { "LayoutDinamico", [] { S::LayoutDinamico(QString()); }, u"Consulta de Layouts Dinâmicos"_s,
            u"SLayout.DESCRICAO"_s, u"ID"_s, QString(), { u"Código|ID|53"_s, u"Descrição|DESCRICAO|450"_s },
            { u"Descrição|SLayout.DESCRICAO"_s, u"Código|SLayout.ID"_s } },
        { "LayoutHTML", [] { S::LayoutHTML(QString()); }, u"Consulta de Layouts HTML"_s, u"Lyt.DESCRICAO"_s,
            u"ID"_s, QString(), { u"Código|ID|53"_s, u"Descrição|DESCRICAO|450"_s },
            { u"Descrição|Lyt.DESCRICAO"_s, u"Código|Lyt.ID"_s } },
        { "RelatorioDinamico", [] { S::RelatorioDinamico(u"(not FK_RELATORIO_ITEM is null)"_s); },
            u"Consulta de Relatório Dinâmicos"_s, u"SRel.DESCRICAO"_s, u"ID"_s,
            u"(not FK_RELATORIO_ITEM is null)"_s,
            { u"Código|ID|50"_s, u"Cliente|LKP_CLIENTE|300"_s, u"Descrição|DESCRICAO|400"_s,
                u"Caminho|NAVEGACAO_MENU|420"_s },
            { u"Descrição|SRel.DESCRICAO"_s, u"Caminho|SRel.NAVEGACAO_MENU"_s,
                u"Cliente|(cli.ID || ' - ' || cli.FANTASIA)"_s, u"Código|SRel.ID"_s } },
        { "ListaServicoMunicipal", [] { S::ListaServicoMunicipal(); },
            u"Consulta de Lista Municipal de Serviço"_s, u"LSM.CODIGO"_s, u"ID"_s, QString(), listaServico,
            { u"ID|LSM.ID"_s, u"Código|LSM.CODIGO"_s, u"Descrição|LSM.DESCRICAO"_s } },
        { "ListaServicoNacional", [] { S::ListaServicoNacional(); }, u"Consulta de Lista NBS de Serviço"_s,
            u"LSN.CODIGO"_s, u"ID"_s, u"LSN.status = 0"_s, listaServico,
            { u"ID|LSN.ID"_s, u"Código|LSN.CODIGO"_s, u"Descrição|LSN.DESCRICAO"_s } },
        { "Cidade", [] { S::Cidade(QString(), u"Consulta de Cidade"_s); }, u"Consulta de Cidade"_s,
            u"UF, MUNICIPIO ASC"_s, u"CODIGO_MUNICIPIO"_s, QString(),
            { u"Código|CODIGO_MUNICIPIO|53"_s, u"Cidade|MUNICIPIO|260"_s, u"UF|UF|50"_s },
            { u"Cidade|MUNICIPIO"_s, u"Código Municipio|CODIGO_MUNICIPIO"_s } },
        { "RamoAtividade", [] { S::RamoAtividade(); }, u"Consulta de Ramos de Atividades"_s, u"ID"_s, u"ID"_s,
            QString(), { u"Descricao|DESCRICAO|300"_s, u"Codigo|ID|70"_s },
            { u"Cod|ID"_s, u"Descricao|DESCRICAO"_s } },
        { "FornecedorPorProduto", [] { S::FornecedorPorProduto(7); }, u"Consulta de Fornecedores"_s,
            u"Cad.RAZAO_SOCIAL"_s, u"ID"_s, u"(PF.FK_PRODUTO = 7)"_s,
            { u"Código|ID|53"_s, u"Fornecedor|RAZAO_SOCIAL|400"_s },
            { u"Fornecedor|Cad.RAZAO_SOCIAL"_s, u"Código|Cad.id"_s } },
        { "FornecedorTodos", [] { S::FornecedorTodos(QString()); }, u"Consulta de Fornecedor"_s,
            u"Cad.RAZAO_SOCIAL"_s, u"ID"_s, u"Cad.CHK_FORNECEDOR = 'S'"_s, cadastro, filtrosCadastro },
        { "FTP", [] { S::FTP(); }, u"Selecione um link FTP"_s, u"ID"_s, u"ID"_s, QString(),
            { u"FTP|LINK_DESTINO|350"_s, u"Porta|Porta|100"_s }, {} },
        { "CID", [] { S::CID(); }, u"Consulta de CID"_s, u"Rpc.CODIGO"_s, u"CODIGO"_s, QString(),
            { u"Código|ID|100"_s, u"CID|CODIGO|150"_s, u"Descrição|DESCRICAO|400"_s },
            { u"Descrição|Rpc.DESCRICAO"_s, u"CID|Rpc.CODIGO"_s, u"Código|Rpc.ID"_s } },
        { "ImpressoraCozinha", [] { S::ImpressoraCozinha(); }, u"Consulta de Impressoras Para Cozinha"_s,
            u"ID"_s, u"ID"_s, QString(), idDescricao, {} },
        { "ImpressoraCozinhaConfig", [] { S::ImpressoraCozinhaConfig(); },
            u"Consulta de Configurações de Impressoras Para Cozinha"_s, u"ID"_s, u"ID"_s, QString(),
            idDescricao, {} },
        { "ImpressoraCozinhaString", [] { S::ImpressoraCozinhaString(); },
            u"Selecione a Impressora de destino"_s, u"ID"_s, u"CAMINHO"_s, QString(), idDescricao, {} },
        { "HorarioREP all", [] { S::HorarioREP(false); }, u"Consulta de Horário - REP"_s, u"Codigo"_s,
            u"Codigo"_s, u"(STATUS <> 2)"_s, { u"Codigo|Codigo|60"_s, u"Descricao|DESCRICAO|300"_s }, {} },
        { "HorarioREP active", [] { S::HorarioREP(true); }, u"Consulta de Horário - REP"_s, u"Codigo"_s,
            u"Codigo"_s, u"(STATUS <> 2) and (STATUS <> 1)"_s,
            { u"Codigo|Codigo|60"_s, u"Descricao|DESCRICAO|300"_s }, {} },
        { "RelogioREP no company", [] { S::RelogioREP(0, true); }, u"Consulta de REP"_s, u"ID"_s, u"ID"_s,
            u"STATUS = 0 and REP_TIPO = 0"_s, idDescricao, {} },
        { "RelogioREP employee", [] { S::RelogioREP(3, true); }, u"Consulta de REP"_s, u"ID"_s, u"ID"_s,
            u"(FK_EMPRESA = 3 or FUNC_MULTI_EMPRESA='S') and STATUS = 0 and REP_TIPO = 0"_s, idDescricao,
            {} },
        { "RelogioREP company", [] { S::RelogioREP(3, false); }, u"Consulta de REP"_s, u"ID"_s, u"ID"_s,
            u"FK_EMPRESA = 3 and STATUS = 0 and REP_TIPO = 0"_s, idDescricao, {} },
        { "REPMobile", [] { S::REPMobile(); }, u"Consulta de REP"_s, u"ID"_s, u"ID"_s,
            u"STATUS = 0 and REP_TIPO = 1"_s, idDescricao + QStringList { u"Serial|SERIAL|300"_s }, {} },
        { "UsuarioREP", [] { S::UsuarioREP(QString()); }, u"Consulta de Funcionarios"_s, u"ID"_s, u"ID"_s,
            QString(), { u"ID|ID|60"_s, u"Descricao|RAZAO_SOCIAL|300"_s }, {} },
        { "UsuarioSuporte", [] { S::UsuarioSuporte(QString()); }, u"Consulta de Funcionários - Suporte"_s,
            u"Cad.RAZAO_SOCIAL"_s, u"ID"_s, u"(CF.TIPO in (1,7,8,6)) and (USU.STATUS = 0)"_s, cadastro,
            filtrosCadastro },
        { "UsuarioTester", [] { S::UsuarioTester(QString()); }, u"Consulta de Tester"_s, u"NOME"_s, u"ID"_s,
            u"(CF.TIPO = 5) and (USU.STATUS = 0)"_s, { u"Código|ID|53"_s, u"Nome|NOME|300"_s },
            { u"Nome|USU.NOME"_s, u"Código|USU.ID"_s } },
        { "HExtraREP", [] { S::HExtraREP(); }, u"Consulta de TABELA DE HORAS EXTRAS"_s, u"ID"_s, u"ID"_s,
            QString(), idDescricao, {} },
        { "Sistema", [] { S::Sistema(); }, u"Consulta de Sistemas"_s, u"DESCRICAO"_s, u"ID"_s, QString(),
            { u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s },
            { u"Descrição|DESCRICAO"_s, u"Código|ID"_s } },
    };
    for (const TCasoDefinicao &caso : casos) {
        const TVista vista = Construir(caso.Chamada);
        EXPECT_EQ(vista.Definicao.FormCaption, caso.Titulo) << caso.Nome;
        EXPECT_EQ(vista.Definicao.SQLOrdem, caso.Ordem) << caso.Nome;
        EXPECT_EQ(vista.Definicao.FieldResult, caso.Chave) << caso.Nome;
        EXPECT_EQ(vista.Definicao.SQLFiltro, caso.Condicao) << caso.Nome;
        EXPECT_TRUE(vista.Definicao.SQLAgrupamento.isEmpty()) << caso.Nome;
        EXPECT_EQ(vista.Colunas, caso.Colunas) << caso.Nome;
        EXPECT_EQ(FiltrosCurtos(vista), caso.Filtros) << caso.Nome;
        EXPECT_FALSE(vista.ConsultaAutomatico) << caso.Nome;
    }
}

TEST_F(CatalogoCadastros, TheSupportSelectReturnsPersonsAndTheFtpSelectLeavesTheCredentialsOut)
{
    EXPECT_EQ(Construir([] { S::UsuarioSuporte(QString()); }).Definicao.SQLSelect,
        u"Select distinct Cad.* from SYS_USUARIO USU\r"
        u"INNER JOIN CADASTRO_FUNCIONARIO FUNC ON (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)\r"
        u"INNER JOIN CADASTRO_FUNCAO      CF   ON (FUNC.FK_FUNCAO   = CF.ID)\r"
        u"INNER JOIN CADASTRO             CAD  ON (FUNC.FK_CADASTRO = CAD.ID)"_s);
    EXPECT_EQ(Construir([] { S::FTP(); }).Definicao.SQLSelect,
        u"select ID, LINK_DESTINO, PORTA from CADASTRO_FTP"_s);
}

TEST_F(CatalogoCadastros, ResultsOfAChoiceAndOfNoChoice)
{
    const auto inteiro = [](int (*pMembro)()) { return [pMembro] { return QString::number(pMembro()); }; };
    const QList<std::pair<const char *, std::function<QString()>>> membros {
        { "EmpresaGrupo", [] { return QString::number(S::EmpresaGrupo(QString(), true)); } },
        { "LayoutDinamico", [] { return QString::number(S::LayoutDinamico(QString())); } },
        { "RelatorioDinamico", [] { return QString::number(S::RelatorioDinamico(QString())); } },
        { "Cidade", [] { return QString::number(S::Cidade(QString(), u"T"_s)); } },
        { "UsuarioSuporte", [] { return QString::number(S::UsuarioSuporte(QString())); } },
        { "UsuarioTester", [] { return QString::number(S::UsuarioTester(QString())); } },
        { "HorarioREP", [] { return QString::number(S::HorarioREP(true)); } },
        { "FTP", inteiro(&S::FTP) },
        { "Sistema", inteiro(&S::Sistema) },
        { "ImpressoraCozinha", inteiro(&S::ImpressoraCozinha) },
        { "Estado", [] { return S::Estado(QString()); } },
        { "CID", [] { return S::CID(); } },
        { "ImpressoraCozinhaString", [] { return S::ImpressoraCozinhaString(); } },
    };
    const QSet<QString> textos { u"Estado"_s, u"CID"_s, u"ImpressoraCozinhaString"_s };
    for (const auto &[nome, chamada] : membros) {
        const bool texto = textos.contains(QString::fromUtf8(nome));
        for (const Variant &nada : { Variant(), Variant::Null() }) {
            TCaptura captura;
            captura.Responder(nada);
            EXPECT_EQ(chamada(), texto ? QString() : u"0"_s) << nome;
        }
        TCaptura captura;
        captura.Responder(texto ? Variant(u"SP"_s) : Variant(42));
        EXPECT_EQ(chamada(), texto ? u"SP"_s : u"42"_s) << nome;
    }
}

TEST_F(CatalogoCadastros, LayoutAndReportLookupsRunInTheCallersTransactionWhenGiven)
{
    auto *transacao = reinterpret_cast<TAbsTransaction *>(0x1);
    EXPECT_EQ(Construir([=] { S::LayoutDinamico(u"  "_s, transacao); }).Transacao, transacao);
    EXPECT_EQ(Construir([=] { S::LayoutHTML(QString(), transacao); }).Transacao, transacao);
    EXPECT_EQ(Construir([=] { S::RelatorioDinamico(QString(), transacao); }).Transacao, transacao);
    const TVista semTransacao = Construir([] { S::LayoutDinamico(u"  "_s); });
    EXPECT_EQ(semTransacao.Transacao, nullptr);
    EXPECT_TRUE(semTransacao.Definicao.SQLFiltro.isEmpty());
}

TEST_F(CatalogoCadastros, TheWithdrawnLaboratoryLookupRaisesAndShowsNothing)
{
    TCaptura captura;
    try {
        S::Laboratorio();
        FAIL() << "no exception";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), u"Consulta descontinuada!"_s);
    }
    EXPECT_TRUE(captura.Vistas.isEmpty());
}

// Every member's statements, and each of its filters in use, prepare on a database of the schema.
TEST_F(CatalogoCadastros, EveryStatementPreparesOnTheSchema)
{
    const QString w = u"1=1"_s;
    const QList<std::pair<const char *, TChamada>> membros {
        { "TransportadoraPlaca", [w] { S::TransportadoraPlaca(w); } },
        { "Justificativa", [] { S::Justificativa(); } },
        { "EmpresaGrupo", [w] { S::EmpresaGrupo(w, true); } },
        { "Estado", [w] { S::Estado(w); } },
        { "JustificativaCategoriaREPN", [] { S::JustificativaCategoriaREPN(); } },
        { "LayoutDinamico", [w] { S::LayoutDinamico(w); } },
        { "LayoutHTML", [w] { S::LayoutHTML(w); } },
        { "RelatorioDinamico", [] { S::RelatorioDinamico(u"(not FK_RELATORIO_ITEM is null)"_s); } },
        { "ListaServicoMunicipal", [] { S::ListaServicoMunicipal(); } },
        { "ListaServicoNacional", [] { S::ListaServicoNacional(); } },
        { "Cidade", [w] { S::Cidade(w, u"T"_s); } },
        { "RamoAtividade", [] { S::RamoAtividade(); } },
        { "FornecedorPorProduto", [] { S::FornecedorPorProduto(2); } },
        { "FornecedorTodos", [w] { S::FornecedorTodos(w); } },
        { "FTP", [] { S::FTP(); } },
        { "CID", [] { S::CID(); } },
        { "ImpressoraCozinha", [] { S::ImpressoraCozinha(); } },
        { "ImpressoraCozinhaConfig", [] { S::ImpressoraCozinhaConfig(); } },
        { "ImpressoraCozinhaString", [] { S::ImpressoraCozinhaString(); } },
        { "HorarioREP", [] { S::HorarioREP(true); } },
        { "RelogioREP", [] { S::RelogioREP(3, true); } },
        { "REPMobile", [] { S::REPMobile(); } },
        { "UsuarioREP", [w] { S::UsuarioREP(w); } },
        { "UsuarioSuporte", [w] { S::UsuarioSuporte(w); } },
        { "UsuarioTester", [w] { S::UsuarioTester(w); } },
        { "HExtraREP", [] { S::HExtraREP(); } },
        { "Sistema", [] { S::Sistema(); } },
    };
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : membros) {
        TCaptura captura;
        chamada();
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

// Persons 1 to 5 with their roles: 1 support (two employee records, support and second-level
// support), 2 programmer, 3 tester, 4 support with an inactive user, 5 support-SP.
class CatalogoCadastrosDados : public CatalogoCadastros {
protected:
    void SetUp() override
    {
        FCaminho = TestSupport::TestDatabase::NewDatabase();
        TObservador observador(FCaminho);
        for (const QString &sql :
            {
                u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (1, 'SUPORTE', 1)"_s,
                u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2, 'SUPORTE 2', 7)"_s,
                u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (3, 'PROGRAMADOR', 2)"_s,
                u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (4, 'TESTE', 5)"_s,
                u"insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (5, 'SUPORTE SP', 6)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (1, 'CARLA', 'S')"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (2, 'BRUNO', 'S')"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (3, 'TANIA', 'S')"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (4, 'OTAVIO', 'S')"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (5, 'ALICE', 'S')"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (1, 1, 1)"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (2, 1, 2)"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (3, 2, 3)"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (4, 3, 4)"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (5, 4, 1)"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) values (6, 5, 5)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (11, 'CARLA', 0, 0, 1)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (12, 'BRUNO', 0, 0, 2)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (13, 'TANIA', 0, 0, 3)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (14, 'OTAVIO', 0, 1, 4)"_s,
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (15, 'ALICE', 0, 0, 5)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (1, 'GRUPO SUL', 1)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (2, 'GRUPO ANTIGO', 2)"_s,
                u"insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (3, 'GRUPO LESTE', 1)"_s,
                u"insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS) values (1, 1, 'COMERCIAL', 0)"_s,
                u"insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS) values (2, 2, 'NOTURNO', 1)"_s,
                u"insert into REPN_HORARIO (ID, CODIGO, DESCRICAO, STATUS) values (3, 3, 'EXCLUIDO', 2)"_s,
                u"insert into REPN (ID, DESCRICAO, FK_EMPRESA, FUNC_MULTI_EMPRESA, STATUS, REP_TIPO) values (1, 'MATRIZ', 3, 'N', 0, 0)"_s,
                u"insert into REPN (ID, DESCRICAO, FK_EMPRESA, FUNC_MULTI_EMPRESA, STATUS, REP_TIPO) values (2, 'FILIAL', 4, 'S', 0, 0)"_s,
                u"insert into REPN (ID, DESCRICAO, FK_EMPRESA, FUNC_MULTI_EMPRESA, STATUS, REP_TIPO) values (3, 'OUTRA', 4, 'N', 0, 0)"_s,
                u"insert into REPN (ID, DESCRICAO, FK_EMPRESA, FUNC_MULTI_EMPRESA, STATUS, REP_TIPO) values (4, 'CELULAR', 3, 'N', 0, 1)"_s,
                u"insert into REPN (ID, DESCRICAO, FK_EMPRESA, FUNC_MULTI_EMPRESA, STATUS, REP_TIPO) values (5, 'PARADO', 3, 'N', 1, 0)"_s,
            })
            observador.Executar(sql);
    }

    QStringList Listados(const TChamada &pChamada, const QString &pCampo = u"ID"_s) const
    {
        const TVista vista = Construir(pChamada);
        return TestCatalogo::Valores(FCaminho, vista.SQL(), pCampo);
    }

    QString FCaminho;
};

TEST_F(CatalogoCadastrosDados, SupportUsersAreListedOncePerPersonAndTestersExactly)
{
    EXPECT_EQ(Listados([] { S::UsuarioSuporte(QString()); }, u"RAZAO_SOCIAL"_s),
        (QStringList { u"ALICE"_s, u"CARLA"_s }))
        << "active users of a support role, each person once, by name";
    EXPECT_EQ(Listados([] { S::UsuarioSuporte(u"Cad.ID = 5 or Cad.ID = 4"_s); }, u"RAZAO_SOCIAL"_s),
        QStringList { u"ALICE"_s })
        << "an or in the caller's text cannot widen the fixed conditions";
    EXPECT_EQ(Listados([] { S::UsuarioTester(QString()); }), QStringList { u"13"_s });
}

TEST_F(CatalogoCadastrosDados, GroupsSchedulesAndTimeClocksByTheirConditions)
{
    EXPECT_EQ(Listados([] { S::EmpresaGrupo(QString(), true); }, u"DESCRICAO"_s),
        (QStringList { u"GRUPO LESTE"_s, u"GRUPO SUL"_s }));
    EXPECT_EQ(Listados([] { S::HorarioREP(false); }, u"CODIGO"_s), (QStringList { u"1"_s, u"2"_s }));
    EXPECT_EQ(Listados([] { S::HorarioREP(true); }, u"CODIGO"_s), QStringList { u"1"_s });
    EXPECT_EQ(Listados([] { S::RelogioREP(0, false); }), (QStringList { u"1"_s, u"2"_s, u"3"_s }));
    EXPECT_EQ(Listados([] { S::RelogioREP(3, false); }), QStringList { u"1"_s });
    EXPECT_EQ(Listados([] { S::RelogioREP(3, true); }), (QStringList { u"1"_s, u"2"_s }));
    EXPECT_EQ(Listados([] { S::REPMobile(); }), QStringList { u"4"_s });
}

} // namespace
