#pragma once
// The ground of the support reports' tests: the workday report's technicians and departments
// (Ana and Bruno of SUPORTE, Carla of IMPLANTACAO), a user for each, two customers, and helpers
// that write tickets, attendances and opening ranges the way the support screens do.

#include "JornadaTeste.h"

#include "reportengine/TRptChart.h"
#include "reportengine/TRptReport.h"

#include <QDate>

#include <QProcess>
#include <QTemporaryDir>

namespace TestSuporteRel {

using namespace TestJornada;

// Users (SYS_USUARIO.ID) of the technicians.
inline constexpr int kUsuAna = 100;
inline constexpr int kUsuBruno = 101;
inline constexpr int kUsuCarla = 102;
// Customers.
inline constexpr int kPadaria = 500;
inline constexpr int kMercado = 501;

class TSuporteRelTeste : public TJornadaTeste {
protected:
    void SetUp() override
    {
        TJornadaTeste::SetUp();
        Usuario(kUsuAna, QStringLiteral("ANA"), kAna);
        Usuario(kUsuBruno, QStringLiteral("BRUNO"), kBruno);
        Usuario(kUsuCarla, QStringLiteral("CARLA"), kCarla);
        Cliente(kPadaria, QStringLiteral("PADARIA PAO BOM"), 1);
        Cliente(kMercado, QStringLiteral("MERCADO BOA COMPRA"), 1);
    }

    void Usuario(int pId, const QString &pNome, int pPessoa, int pStatus = 0)
    {
        Executar(
            QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_EMPRESA, FK_FUNCIONARIO) "
                           "values (%1, '%2', 0, %3, 1, %4)")
                .arg(pId)
                .arg(pNome)
                .arg(pStatus)
                .arg(pPessoa));
    }

    void Cliente(int pId, const QString &pNome, int pStatus)
    {
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
                                "values (%1, '%2', '%2', 'S', %3)")
                     .arg(pId)
                     .arg(pNome)
                     .arg(pStatus));
    }

    // A ticket of pCliente opened at pInicio ("yyyy-mm-dd hh:mm") by pUsuario; its id.
    int Ticket(int pCliente, int pStatus, int pDepartamento, const QString &pInicio, int pUsuario = kUsuAna,
        int pTentativas = 0, int pTipo = 0)
    {
        const int ticket = ++FTickets;
        Executar(QStringLiteral(
            "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_USUARIO_DIGITACAO, "
            "FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, QTD_TENTATIVAS, ASSUNTO, PROBLEMA, "
            "CONTATO, DATA_INICIAL) values (%1, '%2', %3, %4, %5, %6, %7, %8, 'Assunto %1', "
            "'Problema %1', 'ROBERTO', '%9')")
                     .arg(ticket)
                     .arg(QString::number(ticket).rightJustified(10, u'0'))
                     .arg(pCliente)
                     .arg(pUsuario)
                     .arg(pDepartamento)
                     .arg(pStatus)
                     .arg(pTipo)
                     .arg(pTentativas)
                     .arg(pInicio));
        return ticket;
    }

    // One attendance of pTicket by the technician pTecnico, recorded by pUsuario.
    void Atender(int pTicket, int pTecnico, int pUsuario, int pDepartamento, const QString &pInicio,
        const QString &pFim, int pGrau = 1, const QString &pSolucao = QString())
    {
        Executar(
            QStringLiteral("insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, "
                           "FK_USUARIO_DIGITACAO, FK_CADASTRO_DEPARTAMENTO, GRAU, DATA_INICIAL, DATA_FINAL, "
                           "SOLUCAO) values (next value for GEN_NEW_SUPORTE_ATENDIMENTO, %1, %2, %3, %4, %5, "
                           "'%6', %7, '%8')")
                .arg(pTicket)
                .arg(pTecnico)
                .arg(pUsuario)
                .arg(pDepartamento)
                .arg(pGrau)
                .arg(pInicio, pFim.isEmpty() ? QStringLiteral("null") : u'\'' + pFim + u'\'', pSolucao));
    }

    // An opening range "hh:mm" of pCliente on the days marked 'S' in pDias (Sunday first).
    void Faixa(int pCliente, const QString &pInicio, const QString &pFim, const QString &pDias,
        const QString &pVerao = QStringLiteral("N"))
    {
        QStringList dias;
        for (QChar dia : pDias)
            dias << u'\'' + QString(dia) + u'\'';
        Executar(QStringLiteral(
            "insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, HORA_INICIAL, HORA_FINAL, "
            "CHK_DOMINGO, CHK_SEGUNDA, CHK_TERCA, CHK_QUARTA, CHK_QUINTA, CHK_SEXTA, CHK_SABADO, "
            "UTILIZA_HORA_FUNC, UTILIZA_HORA_VERAO, FUSO_HORARIO) values (next value for "
            "GEN_CADASTRO_FUNCIONAMENTO, %1, '%2', '%3', %4, 'S', '%5', 0)")
                     .arg(pCliente)
                     .arg(pInicio, pFim, dias.join(u", "), pVerao));
    }

    static TDateTime Dia(int pAno, int pMes, int pDia) { return Rtl::FromQDate(QDate(pAno, pMes, pDia)); }

    // The points of pGrafico's first series as "label=value".
    static QStringList Pontos(const TRptChart &pGrafico)
    {
        QStringList pontos;
        for (const auto &[rotulo, valor] : pGrafico.Series[0].Points)
            pontos << rotulo + u'=' + QString::number(valor);
        return pontos;
    }

    // The values of pCampo of every row of pDados, as texts.
    static QStringList Coluna(TDataSet &pDados, const QString &pCampo)
    {
        QStringList valores;
        if (!pDados.Active())
            pDados.Open();
        for (pDados.First(); !pDados.Eof(); pDados.Next())
            valores << pDados.FieldByName(pCampo).AsString();
        return valores;
    }

    // The text of the PDF the runner writes of pRelatorio (pModulo is freed on the way), empty
    // when no file came out.
    static QString TextoPdf(QObject *pModulo, TRptReport &pRelatorio, const QString &pTitulo)
    {
        QTemporaryDir pasta;
        const QString arquivo = TRel_Visualisador::SetReportFile(
            pModulo, pRelatorio, pTitulo, pasta.path(), TExportarRel::ExpRel_Pdf);
        QProcess pdftotext;
        pdftotext.start(
            QStringLiteral("pdftotext"), { QStringLiteral("-layout"), arquivo, QStringLiteral("-") });
        if (!pdftotext.waitForFinished(30000))
            return QString();
        return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    }

    // Every text pRelatorio prints, page by page.
    static QString TextoImpresso(TRptReport &pRelatorio)
    {
        const auto paginas = Paginas(pRelatorio);
        QString texto;
        for (int i = 0; i < paginas->Count(); ++i)
            texto += paginas->Page(i)->Text() + u'\n';
        return texto;
    }
};

} // namespace TestSuporteRel
