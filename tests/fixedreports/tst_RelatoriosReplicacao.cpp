// The three replication reports on a real database: the structure report's centrals on pages
// of their own with their satellites in three columns filled left to right, the pending
// configuration's combinations, and the stopped replications by days, once per moment.

#include "ListasTeste.h"

#include "fixedreports/TDMRel_EstruturaReplicacao.h"
#include "fixedreports/TDMRel_ReplicacaoParada.h"
#include "fixedreports/TmDMRel_Rep.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestListas;

namespace {

constexpr int kGrupoA = 1;
constexpr int kGrupoB = 2;
// Central replicators: two of group A (the second without satellites) and one of group B.
constexpr int kCentralA1 = 1;
constexpr int kCentralA2 = 2;
constexpr int kCentralB = 3;

class RelatoriosReplicacao : public TListasTeste {
protected:
    void SetUp() override
    {
        TListasTeste::SetUp();
        Executar(u"insert into CADASTRO_GRUPO (ID, DESCRICAO) values (%1, 'GRUPO A')"_s.arg(kGrupoA));
        Executar(u"insert into CADASTRO_GRUPO (ID, DESCRICAO) values (%1, 'GRUPO B')"_s.arg(kGrupoB));
        Central(kCentralA1, kGrupoA, u"10.0.0.1"_s);
        Central(kCentralA2, kGrupoA, u"10.0.0.2"_s);
        Central(kCentralB, kGrupoB, u"10.0.0.3"_s);
        Satelite(1, kCentralA1, kGama);
        Satelite(2, kCentralA1, kAlfa);
        Satelite(3, kCentralA1, kBeta);
        Satelite(4, kCentralB, kAlfa);
    }

    void Central(int pId, int pGrupo, const QString &pIp)
    {
        Executar(u"insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, ID_BASE, FK_GRUPO) "
                 "values (%1, 'CENTRAL %1', '%2', 'central%1', %1, %3)"_s.arg(pId)
                     .arg(pIp)
                     .arg(pGrupo));
    }

    void Satelite(int pId, int pCentral, int pCadastro)
    {
        Executar(u"insert into REPLICADOR_SATELITE (ID, FK_REPLICADOR_CENTRAL, FK_CADASTRO, DESCRICAO, IP, "
                 "ALIAS, ID_BASE) values (%1, %2, %3, 'SATELITE %1', '10.1.0.%1', 'loja%1', %1)"_s.arg(pId)
                     .arg(pCentral)
                     .arg(pCadastro));
    }

    void Historico(int pSatelite, int pStatus, int pDiasAtras, const QString &pHora = u"10:00:00"_s)
    {
        Executar(u"insert into REPLICACAO_HISTORICO (ID, FK_REPLICADOR_SATELITE, ULTIMO_STATUS, DATA_HORA) "
                 "values (next value for GEN_REPLICACAO_HISTORICO, %1, %2, "
                 "cast(dateadd(-%3 day to current_date) || ' %4' as timestamp))"_s.arg(pSatelite)
                     .arg(pStatus)
                     .arg(pDiasAtras)
                     .arg(pHora));
    }

    // The left edge and top of each text component pCampo makes on page pPagina.
    static QList<QPointF> Posicoes(const TRptPageCache &pPaginas, int pPagina, const QString &pCampo)
    {
        QList<QPointF> posicoes;
        for (const TRptItem &item : pPaginas.Page(pPagina)->Items())
            if (const auto *texto = std::get_if<TRptTextItem>(&item); texto && texto->ObjectName == pCampo)
                posicoes << texto->Rect.topLeft();
        return posicoes;
    }
};

TEST_F(RelatoriosReplicacao, EachCentralOnItsOwnPageWithItsSatellitesLeftToRight)
{
    TDMRel_EstruturaReplicacao modulo;
    modulo.Preparar();
    // A central without satellites comes first within its group: its customer name is null.
    EXPECT_EQ(Linhas(*modulo.FQuery, { u"ID"_s, u"FANTASIA"_s }),
        (QStringList { u"2|"_s, u"1|ALFA"_s, u"1|BETA"_s, u"1|GAMA"_s, u"3|ALFA"_s }));
    const auto paginas = Paginas(*modulo.ppRep_Estrutura);
    ASSERT_EQ(paginas->Count(), 3);
    EXPECT_EQ(Textos(*paginas, u"ppDBText_REP_IP"_s),
        (QStringList { u"10.0.0.2"_s, u"10.0.0.1"_s, u"10.0.0.3"_s }));
    // The central without satellites: its header and one empty box.
    EXPECT_TRUE(paginas->Page(0)->TextsOf(u"ppDBText_FANTASIA"_s).join(QString()).trimmed().isEmpty());
    EXPECT_EQ(std::count_if(paginas->Page(0)->Items().cbegin(), paginas->Page(0)->Items().cend(),
                  [](const TRptItem &pItem) { return std::holds_alternative<TRptShapeItem>(pItem); }),
        1);
    EXPECT_EQ(
        paginas->Page(1)->TextsOf(u"ppDBText_FANTASIA"_s), (QStringList { u"ALFA"_s, u"BETA"_s, u"GAMA"_s }));
    const QList<QPointF> caixas = Posicoes(*paginas, 1, u"ppDBText_FANTASIA"_s);
    ASSERT_EQ(caixas.size(), 3);
    EXPECT_EQ(caixas[0].y(), caixas[1].y());
    EXPECT_EQ(caixas[1].y(), caixas[2].y());
    EXPECT_LT(caixas[0].x(), caixas[1].x());
    EXPECT_LT(caixas[1].x(), caixas[2].x());
    EXPECT_EQ(Textos(*paginas, u"Lbl_Empresa"_s), (QStringList { u"NORVIA"_s, u"NORVIA"_s, u"NORVIA"_s }));
}

TEST_F(RelatoriosReplicacao, ACustomerKeepsItsSatelliteRowsAndAGroupItsCentrals)
{
    struct TCaso {
        int Cliente;
        int Grupo;
        QStringList Linhas;
    };
    const TCaso casos[] = {
        { kBeta, 0, { u"1|BETA"_s } },
        { kAlfa, 0, { u"1|ALFA"_s, u"3|ALFA"_s } },
        { 0, kGrupoB, { u"3|ALFA"_s } },
        { kAlfa, kGrupoB, { u"3|ALFA"_s } },
    };
    for (const TCaso &caso : casos) {
        TDMRel_EstruturaReplicacao modulo;
        modulo.FCliente = caso.Cliente;
        modulo.FGrupo_Empresa = caso.Grupo;
        modulo.Preparar();
        EXPECT_EQ(Linhas(*modulo.FQuery, { u"ID"_s, u"FANTASIA"_s }), caso.Linhas)
            << caso.Cliente << " " << caso.Grupo;
    }
}

TEST_F(RelatoriosReplicacao, PendingConfigurationCombinesFlagSatelliteAndGroupOverActiveCustomers)
{
    Executar(
        u"update CADASTRO set CHK_REPLICACAO = 'S', FK_CADASTRO_GRUPO = %1 where ID = %2"_s.arg(kGrupoA).arg(
            kAlfa));
    Executar(u"update CADASTRO set CHK_REPLICACAO = 'S' where ID = %1"_s.arg(kGama));
    Executar(u"update CADASTRO set CHK_REPLICACAO = 'N' where ID = %1"_s.arg(kBeta));
    Executar(u"delete from REPLICADOR_SATELITE where FK_CADASTRO = %1"_s.arg(kGama));
    // An inactive customer flagged for replication without a satellite is never listed.
    Parte(20, u"DELTA INATIVA LTDA"_s, u"DELTA"_s, u"S"_s);
    Executar(u"update CADASTRO set CHK_REPLICACAO = 'S', STATUS = 2 where ID = 20"_s);
    Executar(u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CONTATO) "
             "values (1, %1, 0, '(48) 3222-1000', 'MARIA')"_s.arg(kAlfa));
    Executar(u"insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CONTATO) "
             "values (2, %1, 1, '(48) 9999-0000', 'ENTREGA')"_s.arg(kAlfa));
    struct TCaso {
        int Grupo;
        int Replicacao;
        int Configurada;
        QStringList Linhas;
    };
    const TCaso casos[] = {
        { 0, TmDMRel_Rep::Esc_Sim, TmDMRel_Rep::Esc_Nao, { u"GAMA|"_s } },
        { 0, TmDMRel_Rep::Esc_Sim, TmDMRel_Rep::Esc_Todos, { u"ALFA|(48) 3222-1000"_s, u"GAMA|"_s } },
        { 0, TmDMRel_Rep::Esc_Todos, TmDMRel_Rep::Esc_Sim, { u"ALFA|(48) 3222-1000"_s, u"BETA|"_s } },
        { 0, TmDMRel_Rep::Esc_Nao, -1, { u"BETA|"_s } },
        { kGrupoA, TmDMRel_Rep::Esc_Sim, TmDMRel_Rep::Esc_Todos, { u"ALFA|(48) 3222-1000"_s } },
    };
    for (const TCaso &caso : casos) {
        TmDMRel_Rep modulo;
        modulo.FGrupoEmpresa = caso.Grupo;
        modulo.FReplicacao = caso.Replicacao;
        modulo.FReplicacaoConf = caso.Configurada;
        modulo.Preparar();
        EXPECT_EQ(Linhas(*modulo.Query, { u"FANTASIA"_s, u"FONE"_s }), caso.Linhas)
            << caso.Grupo << " " << caso.Replicacao << " " << caso.Configurada;
    }
}

class ReplicacaoParada : public RelatoriosReplicacao {
protected:
    void SetUp() override
    {
        RelatoriosReplicacao::SetUp();
        Historico(2, 1, 5);
        // The same moment recorded twice prints once.
        Historico(2, 1, 5);
        Historico(3, 1, 4);
        // Another state is never listed, however old.
        Historico(1, 0, 30);
    }
};

TEST_F(ReplicacaoParada, ReplicatingForAtLeastTheDaysOncePerMomentLongestFirst)
{
    struct TCaso {
        int Dias;
        QStringList Satelites;
    };
    const TCaso casos[] = {
        { 5, { u"SATELITE 2"_s } },
        { 4, { u"SATELITE 2"_s, u"SATELITE 3"_s } },
        { 6, {} },
    };
    for (const TCaso &caso : casos) {
        TDMRel_ReplicacaoParada modulo;
        modulo.FDias = caso.Dias;
        modulo.Preparar();
        EXPECT_EQ(Linhas(*modulo.FQuery, { u"SATELITE"_s }), caso.Satelites) << caso.Dias;
        EXPECT_EQ(modulo.ppLbl_Filtro->Caption, u"Empresas sem replicar a %1 dias"_s.arg(caso.Dias));
        EXPECT_EQ(modulo.ppLbl_Empresa->Caption, u"NORVIA SISTEMAS LTDA"_s);
    }
    // An inactive customer's satellite is left out.
    Executar(u"update CADASTRO set STATUS = 2 where ID = %1"_s.arg(kAlfa));
    TDMRel_ReplicacaoParada modulo;
    modulo.Preparar();
    EXPECT_TRUE(Linhas(*modulo.FQuery, { u"SATELITE"_s }).isEmpty());
}

TEST_F(ReplicacaoParada, TheFileHoldsTheListOnOneLandscapePage)
{
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    ASSERT_FALSE(pdfinfo.isEmpty() || pdftotext.isEmpty()) << "poppler-utils is in scripts/packages.txt";
    QTemporaryDir pasta;
    auto *modulo = new TDMRel_ReplicacaoParada;
    modulo->FDias = 4;
    const QString arquivo = modulo->GerarArquivo(pasta.path(), TExportarRel::ExpRel_Pdf);
    ASSERT_TRUE(QFile::exists(arquivo)) << arquivo.toStdString();
    QProcess info;
    info.start(pdfinfo, { arquivo });
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString saida = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(saida.contains(QRegularExpression(u"Pages:\\s+1\\b"_s))) << saida.toStdString();
    EXPECT_TRUE(saida.contains(u"landscape"_s) || saida.contains(u"842 x 595"_s)) << saida.toStdString();
    QProcess texto;
    texto.start(pdftotext, { u"-layout"_s, arquivo, u"-"_s });
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString conteudo = QString::fromUtf8(texto.readAllStandardOutput());
    for (const QString &esperado : { u"REPLICAÇÕES PARADAS"_s, u"Empresas sem replicar a 4 dias"_s,
             u"SATELITE 2"_s, u"SATELITE 3"_s, u"ID_Central"_s })
        EXPECT_TRUE(conteudo.contains(esperado)) << esperado.toStdString();
}

} // namespace
