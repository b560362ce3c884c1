// chamado_tecnico_bench: the technical-call list under the visibility rule over 50,000 calls of a
// fresh embedded database made from schema/, with 500,000 messages (ten a call) and two
// responsibles a call among 40 users, four of them supervisors. Timed until the list shows its
// first row:
//  - a viewer without a job type who is no supervisor: his own calls and the supervised ones;
//  - a supervisor with job type 5: his own calls, those of department 5 nobody of it has taken
//    and those he answers for;
//  - for reference, the same supervisor searching a text in the requests and messages of every
//    call (a scan of every request and message, no target).
// Target: the two lists under 150 ms.
// chamado_tecnico_bench [--runs N]: N runs of each (default 5), the median and the slowest shown.

#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"
#include "support/calls/TCns_ChamadoTecnico.h"

#include "TBancoBench.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

namespace {

using TBancoBench::TMedida;

void Semear(const QString &pPath)
{
    TBancoBench::Executar(pPath,
        QStringLiteral("execute block as declare i integer = 1; begin "
                       "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (2501, 'SUPERVISOR', 8); "
                       "insert into CADASTRO_FUNCAO (ID, DESCRICAO, TIPO) values (30, 'TESTES', 5); "
                       "while (i <= 40) do begin "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) "
                       "values (100 + :i, 'PESSOA ' || :i, 'S', 1); "
                       "insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_FUNCAO) "
                       "values (:i, 100 + :i, iif(:i <= 4, 2501, 30)); "
                       "update or insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, FK_FUNCIONARIO) "
                       "values (:i, 'USUARIO ' || :i, 0, 1, 100 + :i); i = i + 1; end "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (1, 'NORVIA', 1); "
                       "insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (500, 'CLIENTE', 1); "
                       "insert into SISTEMA (ID, DESCRICAO) values (1, 'ERP'); "
                       "insert into VERSAO (ID, DESCRICAO) values (1, '1.0'); end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 50000) do begin "
            "insert into CHAMADO_TECNICO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, FK_SISTEMA, FK_VERSAO, "
            "DESCRICAO, SOLICITACAO, STATUS, TIPO, SITUACAO, DEPTO_RESPONSAVEL, ORIGEM, DATA_HORA) "
            "values (:i, 1, 500, 5 + mod(:i, 36), 1, 1, 'CHAMADO ' || :i, "
            "'A rotina ' || :i || ' falha ao gravar o documento.', mod(:i, 3), mod(:i, 2), 1, "
            "iif(mod(:i, 2) = 0, 5, 9), 0, dateadd(-:i * 10 minute to current_timestamp)); "
            "insert into CHAMADO_TECNICO_RESPONS (ID, FK_CHAMADO, FK_USUARIO, DEPARTAMENTO) "
            "values (2 * :i, :i, 5 + mod(:i, 36), 5); "
            "insert into CHAMADO_TECNICO_RESPONS (ID, FK_CHAMADO, FK_USUARIO, DEPARTAMENTO) "
            "values (2 * :i + 1, :i, 1 + mod(:i, 40), iif(mod(:i, 3) = 0, 5, 8)); "
            "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 500000) do begin "
            "insert into CHAMADO_TECNICO_INTERACAO (ID, FK_CHAMADO, FK_USUARIO, DATA_HORA, INTERACAO) "
            "values (:i, 1 + mod(:i, 50000), 1 + mod(:i, 40), current_timestamp, "
            "'Mensagem ' || :i || ' sobre o chamado.'); i = i + 1; end end"));
}

double AbrirLista(int pViewer, quint8 pCargo, const QString &pDescricao, int &pPrimeiro)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = pViewer;
    QElapsedTimer relogio;
    relogio.start();
    auto lista = std::unique_ptr<TCns_ChamadoTecnico>(TBasePesquisa::Create<TCns_ChamadoTecnico>(nullptr));
    lista->Cargo = pCargo;
    lista->Descricao = pDescricao;
    lista->Abrir();
    pPrimeiro = lista->DtSet()->IsEmpty() ? 0 : lista->DtSet()->FieldByName(QStringLiteral("ID")).AsInteger();
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-chamado-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("chamados.fdb"));
    TBancoBench::CriarComEsquema(path)->Detach();
    QElapsedTimer semeadura;
    semeadura.start();
    Semear(path);
    std::printf("50,000 calls with 500,000 messages seeded in %.1f s\n", semeadura.elapsed() / 1000.0);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    // An administrator holds every right, so the rows below follow the role and the job type.
    TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Administrador;

    TMedida proprios;
    TMedida departamento;
    TMedida texto;
    int primeiro[3] = {};
    for (int i = 0; i <= rodadas; ++i) {
        const double msProprios = AbrirLista(10, TCns_ChamadoTecnico::kSemFiltro, QString(), primeiro[0]);
        const double msDepartamento = AbrirLista(1, 5, QString(), primeiro[1]);
        const double msTexto = AbrirLista(1, 5, QStringLiteral("ROTINA 49960 "), primeiro[2]);
        if (i == 0)
            continue; // the first run reads the pages from disk
        proprios.Ms.push_back(msProprios);
        departamento.Ms.push_back(msDepartamento);
        texto.Ms.push_back(msTexto);
    }
    std::printf("first rows: %d, %d, %d\n", primeiro[0], primeiro[1], primeiro[2]);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("no job type, no supervisor: own and supervised", proprios, 150);
    TBancoBench::ImprimirLinha("supervisor, job type 5: own, untaken, answered", departamento, 150);
    TBancoBench::ImprimirReferencia("the same, searching requests and messages", texto);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return proprios.Maior() < 150 && departamento.Maior() < 150 ? 0 : 1;
}
