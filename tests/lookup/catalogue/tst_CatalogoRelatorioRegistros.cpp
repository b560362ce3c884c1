// The report filters' copy of the shared catalogue, the registers only it has, the time clock,
// systems and sales groups: their conditions, results and statements on the schema.

#include "tst_CatalogoBanco.h"
#include "tst_CatalogoHelpers.h"

#include "lookup/bPN_ConsultaRelatorioDinamico.h"

#include <gtest/gtest.h>

#include <functional>

using TestCatalogo::TCaptura;
using TestCatalogo::TVista;
using TestSupport::TObservador;
using namespace Qt::StringLiterals;

namespace {

using R = bPN_ConsultaRelatorioDinamico::TPN_Consulta;
using TChamada = std::function<void()>;

TVista Construir(const TChamada &pChamada)
{
    TCaptura captura;
    pChamada();
    return captura.Ultima();
}

TEST(CatalogoRelatorioRegistros, ConditionsAreBuiltAsEachRowSays)
{
    struct TCaso {
        const char *Nome;
        TChamada Chamada;
        QString Filtro;
    };
    const QList<TCaso> casos {
        { "EmpresaGrupo blank", [] { R::EmpresaGrupo(u" "_s, true); }, u"(CadG.STATUS = 1)"_s },
        { "EmpresaGrupo", [] { R::EmpresaGrupo(u"CadG.ID > 3"_s, true); },
            u"CadG.ID > 3 and (CadG.STATUS = 1)"_s },
        { "RelogioREP all", [] { R::RelogioREP(0); }, u"STATUS = 0"_s },
        { "RelogioREP one", [] { R::RelogioREP(4); }, u"FK_EMPRESA = 4 and STATUS = 0"_s },
        { "FornecedorTodos", [] { R::FornecedorTodos(u"Cad.STATUS = 1"_s); },
            u"Cad.CHK_FORNECEDOR = 'S'\rand Cad.STATUS = 1"_s },
        { "FornecedorTodos blank", [] { R::FornecedorTodos(QString()); }, u"Cad.CHK_FORNECEDOR = 'S'"_s },
        // Cidade and Estado restrict the list to what the caller asks.
        { "Cidade", [] { R::Cidade(u"UF = 'SP'"_s, u"Cidades"_s); }, u"UF = 'SP'"_s },
        { "Estado", [] { R::Estado(u"UF <> 'EX'"_s); }, u"UF <> 'EX'"_s },
        { "Estado blank", [] { R::Estado(u"  "_s); }, QString() },
        { "OsSituacao blank", [] { R::OsSituacao(u" "_s, true); }, QString() },
        { "HorarioREP", [] { R::HorarioREP(); }, u"(STATUS <> 2)"_s },
        { "FornecedorPorProduto", [] { R::FornecedorPorProduto(7); }, u"(PF.FK_PRODUTO = 7)"_s },
        { "ListaServicoNacional", [] { R::ListaServicoNacional(); }, QString() },
    };
    for (const TCaso &caso : casos)
        EXPECT_EQ(Construir(caso.Chamada).Definicao.SQLFiltro.trimmed(), caso.Filtro) << caso.Nome;
}

TEST(CatalogoRelatorioRegistros, FtpReadsNoCredentials)
{
    const TVista ftp = Construir([] { R::FTP(); });
    EXPECT_EQ(ftp.Definicao.SQLSelect, u"select ID, LINK_DESTINO, PORTA from CADASTRO_FTP"_s);
    EXPECT_EQ(ftp.Colunas, QStringList({ u"FTP|LINK_DESTINO|350"_s, u"Porta|Porta|100"_s }));
    EXPECT_TRUE(ftp.Filtros.isEmpty());
    EXPECT_EQ(ftp.Definicao.FormCaption, u"Selecione um link FTP"_s);
}

TEST(CatalogoRelatorioRegistros, OlderRowsDifferFromTheMainCatalogue)
{
    EXPECT_EQ(Construir([] { R::ListaServicoNacional(); }).Definicao.FormCaption,
        u"Consulta de Lista Nacional de Serviço"_s);
    EXPECT_EQ(Construir([] { R::ImpressoraCozinha(); }).Definicao.FormCaption,
        u"Consulta de Configuração de Impressoras da Rota de Impressão"_s);
    EXPECT_EQ(Construir([] { R::ImpressoraCozinhaConfig(); }).Definicao.FormCaption,
        u"Consulta de Configuração da Rota de Impressão"_s);
    EXPECT_TRUE(
        Construir([] { R::LayoutDinamico(QString()); }).Colunas.contains(u"Descrição|DESCRICAO|260"_s));
    const TVista relatorio = Construir([] { R::RelatorioDinamico(QString()); });
    EXPECT_EQ(relatorio.Definicao.SQLSelect, u"select SRel.* from SYS_RELATORIO SRel"_s);
    EXPECT_EQ(relatorio.Colunas, QStringList({ u"Código|ID|53"_s, u"Descrição|DESCRICAO|260"_s }));
    EXPECT_FALSE(Construir([] { R::RelogioREP(0); }).Definicao.SQLFiltro.contains(u"REP_TIPO"_s));
}

TEST(CatalogoRelatorioRegistros, ResultsAndTitlesAreThoseOfEachRow)
{
    TCaptura captura;
    captura.Responder(Variant());
    captura.Responder(Variant(u"SP"_s));
    captura.Responder(Variant());
    captura.Responder(Variant(3550308));
    captura.Responder(Variant(12));
    EXPECT_EQ(R::Estado(QString()), QString());
    EXPECT_EQ(R::Estado(QString()), u"SP"_s);
    EXPECT_EQ(R::Cidade(QString(), u"Consulta de Cidade"_s), 0);
    EXPECT_EQ(R::Cidade(QString(), u"Consulta de Cidade"_s), 3550308);
    EXPECT_EQ(R::HorarioREP(), 12);
    EXPECT_EQ(captura.Vistas[3].Definicao.FormCaption, u"Consulta de Cidade"_s);
    EXPECT_EQ(captura.Vistas[3].Definicao.FieldResult, u"CODIGO_MUNICIPIO"_s);
    EXPECT_EQ(captura.Vistas[4].Definicao.FieldResult, u"Codigo"_s);
    EXPECT_EQ(captura.Vistas[1].Definicao.SQLOrdem, u"UF desc"_s);
}

TEST(CatalogoRelatorioRegistros, EveryMemberStatementAndFilterPreparesOnTheSchema)
{
    const QString w = u"1=1"_s;
    const QList<std::pair<const char *, TChamada>> membros {
        { "SatEquipamento", [] { R::SatEquipamento(); } },
        { "OsSituacao", [w] { R::OsSituacao(w, true); } },
        { "TransportadoraPlaca", [w] { R::TransportadoraPlaca(w); } },
        { "Justificativa", [] { R::Justificativa(); } },
        { "JustificativaCategoriaREPN", [] { R::JustificativaCategoriaREPN(); } },
        { "EmpresaGrupo", [w] { R::EmpresaGrupo(w, true); } },
        { "Estado", [w] { R::Estado(w); } },
        { "Cidade", [w] { R::Cidade(w, u"T"_s); } },
        { "LayoutDinamico", [w] { R::LayoutDinamico(w); } },
        { "RelatorioDinamico", [w] { R::RelatorioDinamico(w); } },
        { "ListaServicoMunicipal", [] { R::ListaServicoMunicipal(); } },
        { "ListaServicoNacional", [] { R::ListaServicoNacional(); } },
        { "RamoAtividade", [] { R::RamoAtividade(); } },
        { "FornecedorPorProduto", [] { R::FornecedorPorProduto(3); } },
        { "FornecedorTodos", [w] { R::FornecedorTodos(w); } },
        { "FTP", [] { R::FTP(); } },
        { "ImpressoraCozinha", [] { R::ImpressoraCozinha(); } },
        { "ImpressoraCozinhaConfig", [] { R::ImpressoraCozinhaConfig(); } },
        { "HorarioREP", [] { R::HorarioREP(); } },
        { "RelogioREP", [] { R::RelogioREP(4); } },
        { "UsuarioREP", [w] { R::UsuarioREP(w); } },
        { "HExtraREP", [] { R::HExtraREP(); } },
        { "Sistema", [] { R::Sistema(); } },
        { "GrupoVendas", [] { R::GrupoVendas(); } },
    };
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    QStringList recusadas;
    for (const auto &[nome, chamada] : membros) {
        TCaptura captura;
        chamada();
        EXPECT_FALSE(captura.Vistas.isEmpty()) << nome;
        recusadas << TestCatalogo::Recusadas(caminho, QString::fromUtf8(nome), captura.Vistas);
    }
    EXPECT_TRUE(recusadas.isEmpty()) << recusadas.join(u"\n\n"_s).toStdString();
}

TEST(CatalogoRelatorioRegistros, CitiesAndStatesFollowTheCallersCondition)
{
    const QString caminho = TestSupport::TestDatabase::NewDatabase();
    {
        TObservador observador(caminho);
        for (const QString &sql :
            {
                u"insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (1, 3550308, 'SAO PAULO', 'SP')"_s,
                u"insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (2, 3304557, 'RIO DE JANEIRO', 'RJ')"_s,
                u"insert into UF_MUNICIPIO_IBGE (ID, CODIGO_MUNICIPIO, MUNICIPIO, UF) values (3, 3509502, 'CAMPINAS', 'SP')"_s,
            })
            observador.Executar(sql);
    }
    const auto listados = [&](const TChamada &pChamada, const QString &pCampo) {
        return TestCatalogo::Valores(caminho, Construir(pChamada).SQL(), pCampo);
    };
    EXPECT_EQ(listados([] { R::Cidade(u"UF = 'SP'"_s, u"T"_s); }, u"CODIGO_MUNICIPIO"_s),
        QStringList({ u"3509502"_s, u"3550308"_s }));
    EXPECT_EQ(
        listados([] { R::Cidade(QString(), u"T"_s); }, u"UF"_s), QStringList({ u"RJ"_s, u"SP"_s, u"SP"_s }));
    EXPECT_EQ(listados([] { R::Estado(QString()); }, u"UF"_s), QStringList({ u"SP"_s, u"RJ"_s }));
    EXPECT_EQ(listados([] { R::Estado(u"UF = 'RJ'"_s); }, u"UF"_s), QStringList { u"RJ"_s });
}

} // namespace
