// fila_suporte_bench: the desk's two ticket lists over 200,000 tickets of a fresh embedded
// database made from schema/: 2,000 waiting in one department and grade, 600 in attendance or
// paused, the rest closed over about two years (one every 5 minutes), held by 50 technicians (each ticket's
// cache naming its holder and one earlier technician), for 5,000 customers in 100 company groups (every tenth
// preferential) with opening hours. Timed:
//  - the waiting list as "Atender" opens it (waiting, the department and grade) with the walk
//    of VerificarHora over the customers' opening hours;
//  - the logged-in technician's list of the last 30 days, opened and read to its last row.
// Target: each under 50 ms.
// fila_suporte_bench [--runs N]: N runs of each (default 5), the median and the slowest shown.

#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"
#include "support/tickets/TCns_NovoSuporte.h"
#include "support/tickets/TCns_NovoSuporteUnico.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

using TBancoBench::TMedida;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 100) do begin "
            "insert into CADASTRO_GRUPO (ID, DESCRICAO, TIPO_ATENDIMENTO) "
            "values (:i, 'GRUPO ' || :i, iif(mod(:i, 10) = 0, 1, 0)); i = i + 1; end "
            "i = 0; while (i < 50) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
            "values (100 + :i, 'TECNICO ' || :i, 'TEC ' || :i, 'S', 1); i = i + 1; end "
            "i = 1; while (i <= 5000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FK_CADASTRO_GRUPO, STATUS) "
            "values (1000 + :i, 'CLIENTE ' || :i, 1 + mod(:i, 100), 1); "
            "insert into CADASTRO_FUNCIONAMENTO (ID, FK_CADASTRO, HORA_INICIAL, HORA_FINAL, "
            "FUSO_HORARIO, UTILIZA_HORA_VERAO, UTILIZA_HORA_FUNC) "
            "values (:i, 1000 + :i, '08:00', '18:00', mod(:i, 3), 'N', iif(mod(:i, 7) = 0, 'N', 'S')); "
            "i = i + 1; end "
            "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (10, 'SUPORTE'); "
            "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (20, 'COMERCIAL'); "
            "insert into SUPORTE_TAG (ID, DESCRICAO) values (1, 'LENTIDAO'); "
            "insert into SUPORTE_TAG (ID, DESCRICAO) values (2, 'IMPRESSORA'); "
            "update or insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'ADMIN', 100); "
            "end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; declare s integer; declare t integer; begin "
            "while (i <= 200000) do begin "
            "s = iif(:i <= 2000, 1, iif(:i <= 2600, iif(mod(:i, 2) = 0, 0, 2), 3 + mod(:i, 2))); "
            "t = 100 + mod(:i, 50); "
            "insert into NEW_SUPORTE (ID, PROTOCOLO, FK_EMPRESA, FK_TECNICO, FK_USUARIO_DIGITACAO, "
            "FK_CADASTRO_DEPARTAMENTO, STATUS, TIPO_SUPORTE, GRAU, ASSUNTO, PROBLEMA, TAG, "
            "DATA_INICIAL, DATA_FINAL, DATA_FINAL_ATEND, CACHE_TECNICOS, QTD_TENTATIVAS, "
            "FAIXA_IMPACTO, FAIXA_URGENCIA) values (:i, lpad(:i, 10, '0'), 1001 + mod(:i, 5000), :t, 1, "
            "iif(:i <= 2000, 10, 10 + 10 * mod(:i, 2)), :s, 0, iif(:i <= 2000, 1, mod(:i, 4)), "
            "'Assunto ' || :i, 'O sistema apresentou uma falha ao emitir o documento ' || :i, "
            "'|' || (1 + mod(:i, 2)) || '|', dateadd(-:i * 5 minute to current_timestamp), "
            "iif(:s >= 3, dateadd(-:i * 5 + 30 minute to current_timestamp), null), "
            "iif(:s >= 3, dateadd(-:i * 5 + 30 minute to current_timestamp), null), "
            "'|' || :t || '|' || (100 + mod(:i + 7, 50)) || '|', mod(:i, 4), mod(:i, 8), mod(:i, 5)); "
            "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral("execute block as declare i integer = 1; begin "
                       "while (i <= 2600) do begin "
                       "insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_CADASTRO_DEPARTAMENTO, "
                       "DATA_INICIAL) values (:i, :i, iif(mod(:i, 5) = 0, 20, 10), current_timestamp); "
                       "i = i + 1; end end"));
}

template <class TConsulta> std::unique_ptr<TConsulta> Criar()
{
    return std::unique_ptr<TConsulta>(TBasePesquisa::Create<TConsulta>(nullptr));
}

double ListaEspera(QString &pProtocolo)
{
    QElapsedTimer relogio;
    relogio.start();
    auto fila = Criar<TCns_NovoSuporteUnico>();
    fila->SomenteEmEspera = true;
    fila->DepartamentoID = 10;
    fila->Grau = 1;
    fila->Abrir();
    fila->VerificarHora();
    pProtocolo = fila->DtSet()->FieldByName(QStringLiteral("PROTOCOLO")).AsString();
    return relogio.nsecsElapsed() / 1e6;
}

double ListaDoTecnico(int &pLinhas)
{
    QElapsedTimer relogio;
    relogio.start();
    auto lista = Criar<TCns_NovoSuporteUsuario>();
    lista->DataIni = Rtl::Date() - 30;
    lista->DataFim = Rtl::Date();
    lista->Abrir();
    TDataSet &linhas = *lista->DtSet();
    pLinhas = 0;
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        ++pLinhas;
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-fila-suporte-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("fila.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("200,000 tickets seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().ID = 1;

    TMedida espera;
    TMedida tecnico;
    QString protocolo;
    int linhas = 0;
    for (int i = 0; i <= rodadas; ++i) {
        const double msEspera = ListaEspera(protocolo);
        const double msTecnico = ListaDoTecnico(linhas);
        if (i == 0)
            continue; // the first run reads the pages from disk
        espera.Ms.push_back(msEspera);
        tecnico.Ms.push_back(msTecnico);
    }
    std::printf("waiting list took %s; the technician's list holds %d rows\n", qPrintable(protocolo), linhas);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("waiting list (2,000 of 200,000) with VerificarHora", espera, 50);
    TBancoBench::ImprimirLinha("the technician's list of 30 days, every row read", tecnico, 50);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return espera.Maior() < 50 && tecnico.Maior() < 50 ? 0 : 1;
}
