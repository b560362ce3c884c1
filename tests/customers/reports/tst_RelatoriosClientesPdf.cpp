// Each layout of the customer reports written to a PDF through the report viewer, the file read
// back with poppler's tools: its page count and the texts a reader finds on it.

#include "RelClientesTeste.h"

#include "customers/reports/TDMRel_ClienteBaseLegal.h"
#include "customers/reports/TDMRel_ClienteDadoCadastral.h"
#include "customers/reports/TDMRel_ClienteRecorrente.h"
#include "customers/reports/TDMRel_SistemaCliente.h"

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestRelClientes;

namespace {

class RelatoriosClientesPdf : public TRelClientesTeste {
protected:
    void SetUp() override
    {
        TRelClientesTeste::SetUp();
        Cliente({ 20, "MERCADO BOA VISTA", kGrupoSul, "SP", 1 });
        Cliente({ 21, "PADARIA PAO DOURADO", 0, "SP", 2 });
        SistemaDoCliente(20, kErp);
        SistemaDoCliente(21, kErp);
        SistemaDoCliente(21, kPdv);
        Executar(
            u"insert into BASE_LEGAL_CONTROLE (ID, FK_CADASTRO, DATA_HORA_FIM) values (1, 20, '2026-01-02 10:00')"_s);
        Executar(u"insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, STATUS, DATA_INICIAL, TEMPO_TOTAL) "
                 "values (1, '0000000001', 20, 0, '2026-03-02 10:00', 5400)"_s);
        Executar(u"insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, STATUS, DATA_INICIAL, TEMPO_TOTAL) "
                 "values (2, '0000000002', 21, 3, '2026-03-02 10:00', 600)"_s);
    }

    static int Paginas(const QString &pArquivo)
    {
        QProcess pdfinfo;
        pdfinfo.start(u"pdfinfo"_s, { pArquivo });
        EXPECT_TRUE(pdfinfo.waitForFinished(30000));
        const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_s)
                                              .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    static QString Texto(const QString &pArquivo)
    {
        QProcess pdftotext;
        pdftotext.start(u"pdftotext"_s, { u"-layout"_s, pArquivo, u"-"_s });
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    void Conferir(const QString &pArquivo, int pPaginas, const QStringList &pTextos)
    {
        ASSERT_TRUE(QFile::exists(pArquivo)) << pArquivo.toStdString();
        EXPECT_EQ(Paginas(pArquivo), pPaginas);
        const QString texto = Texto(pArquivo);
        for (const QString &esperado : pTextos)
            EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString() << "\n" << texto.toStdString();
    }

    QTemporaryDir FPasta;
};

TEST_F(RelatoriosClientesPdf, EveryLayoutWritesItsPdf)
{
    {
        auto *modulo = new TDMRel_SistemaCliente;
        modulo->Sistema = kErp;
        modulo->Preparar();
        Conferir(TRel_Visualisador::SetReportFile(
                     modulo, *modulo->ppRep_Sistemas, u"Sistemas"_s, FPasta.path(), TExportarRel::ExpRel_Pdf),
            1,
            { u"RELAÇÃO DE SISTEMAS / CLIENTES"_s, u"Todos os clientes que utilizam o sistema NORVIA ERP"_s,
                u"MERCADO BOA VISTA"_s, u"PADARIA PAO DOURADO"_s, u"Total de Clientes: 2"_s,
                u"Página 1 de 1"_s });
    }
    {
        auto modulo = std::make_unique<TDMRel_ClienteBaseLegal>();
        modulo->DataAnterior = Rtl::FromQDate(QDate(2026, 3, 10));
        Conferir(modulo.release()->GerarArquivo(FPasta.path(), TExportarRel::ExpRel_Pdf), 1,
            { u"Relatório de Atualização de Base Legal"_s, u"RAZÃO SOCIAL"_s, u"MERCADO BOA VISTA"_s });
    }
    {
        auto modulo = std::make_unique<TDMRel_ClienteDadoCadastral>();
        Conferir(modulo.release()->GerarArquivo(FPasta.path(), TExportarRel::ExpRel_Pdf), 2,
            { u"CADASTRO DE CLIENTES - ANALITICO"_s, u"NORVIA SISTEMAS"_s, u"SISTEMAS UTILIZADOS"_s,
                u"NORVIA PDV"_s, u"Observações"_s, u"Página 2 de 2"_s });
    }
    for (const auto ordem :
        { TDMRel_ClienteRecorrente::TOrdem::Resumido, TDMRel_ClienteRecorrente::TOrdem::GrupoEmpresa }) {
        auto *modulo = new TDMRel_ClienteRecorrente;
        modulo->Preparar(ordem);
        const bool resumido = ordem == TDMRel_ClienteRecorrente::TOrdem::Resumido;
        TRptReport &relatorio = resumido ? *modulo->ppRep_ClienteRecorrenteResumido
                                         : *modulo->ppRep_ClienteRecorrenteGrpEmpresa;
        QStringList textos { u"Protocolos"_s, u"MERCADO BOA VISTA"_s, u"90"_s };
        textos << (resumido ? u"Clientes - Mais Recorrentes"_s
                            : u"Clientes - Mais Recorrentes por Grupo de Empresa"_s);
        if (!resumido)
            textos << u"SEM GRUPO"_s << u"Total"_s;
        Conferir(TRel_Visualisador::SetReportFile(
                     modulo, relatorio, u"Recorrentes"_s, FPasta.path(), TExportarRel::ExpRel_Pdf),
            1, textos);
    }
}

} // namespace
