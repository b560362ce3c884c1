// acompanhamento_bench: the follow-up list of a support department's administrator over 100,000
// follow-ups of a fresh embedded database made from schema/, with 400,000 contacts (four a
// follow-up), a responsible user on every third follow-up, 40 users whose employees belong to four
// support departments (one user of each department also to a second one), 2,000 customers of which
// every tenth is negativated. Timed until the list shows its first row:
//  - the administrator (grade 0) of department 1: what members of his department created or
//    answer for, in the list's order (financial state, customer status, derived state);
//  - for reference, a user of grade 2: his own and those he answers for;
//  - for reference, the contacts of one follow-up with their tickets.
// Target: the administrator's list under 300 ms.
// acompanhamento_bench [--runs N]: N runs of each (default 5), the median and the slowest shown.

#include "core/TDadosGerais.h"
#include "data/TBaseDadosPadrao.h"
#include "data/dataset/TDataSet.h"
#include "data/fb/TFbClient.h"
#include "support/followup/TCns_Acompanhamento.h"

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
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (1, 'NORVIA', 'S', 1); "
            "while (i <= 4) do begin "
            "insert into CADASTRO_DEPARTAMENTO (ID, DESCRICAO) values (:i, 'DEPARTAMENTO ' || :i); "
            "insert into SUPORTE_DEPARTAMENTO (ID, FK_CADASTRO_DEPARTAMENTO, STATUS) values (:i, :i, 0); "
            "i = i + 1; end "
            "i = 1; while (i <= 40) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) "
            "values (100 + :i, 'PESSOA ' || :i, 'S', 1); "
            "update or insert into SYS_USUARIO (ID, NOME, STATUS, TIPO, FK_FUNCIONARIO) "
            "values (:i, 'USUARIO ' || :i, 0, 0, 100 + :i); "
            "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) "
            "values (:i, 1 + mod(:i, 4), 100 + :i, iif(:i <= 4, 0, 2)); "
            "if (mod(:i, 10) = 5) then "
            "insert into SUPORTE_DEPTO_INTEGRANTE (ID, FK_SUPORTE_DEPARTAMENTO, FK_CADASTRO, GRAU) "
            "values (100 + :i, 1 + mod(:i + 1, 4), 100 + :i, 2); "
            "i = i + 1; end "
            "i = 1; while (i <= 2000) do begin "
            "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS) "
            "values (1000 + :i, 'CLIENTE ' || :i, 'S', iif(mod(:i, 25) = 0, 2, 1)); "
            "if (mod(:i, 10) = 0) then "
            "insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) "
            "values (:i, 1000 + :i, current_timestamp, 0); "
            "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 100000) do begin "
            "insert into ACOMPANHAMENTO (ID, FK_EMPRESA, FK_CLIENTE, FK_USUARIO, ASSUNTO, TAG, "
            "FREQUENCIA, STATUS, FLAG_IMPACTO, PROXIMA_DATA, DATA_INI, DATA_FIM) "
            "values (:i, 1, 1001 + mod(:i, 2000), 1 + mod(:i, 40), 'ACOMPANHAMENTO ' || :i, '1|2|', "
            "mod(:i, 4), mod(:i, 3), 0, current_date + mod(:i, 30) - 10, current_date - 60, "
            "current_date + 60); "
            "if (mod(:i, 3) = 0) then "
            "insert into ACOMPANHAMENTO_USUARIO (ID, FK_ACOMPANHAMENTO, FK_USUARIO) "
            "values (:i, :i, 1 + mod(:i * 7, 40)); "
            "i = i + 1; end end"));
    TBancoBench::Executar(pPath,
        QStringLiteral(
            "execute block as declare i integer = 1; begin "
            "while (i <= 400000) do begin "
            "insert into ACOMPANHAMENTO_ITEM (ID, FK_ACOMPANHAMENTO, FK_USUARIO, DATA_HORA_INICIO, "
            "DATA_HORA_FIM) values (:i, 1 + mod(:i, 100000), 1 + mod(:i, 40), "
            "dateadd(-:i minute to current_timestamp), dateadd(-:i + 30 minute to current_timestamp)); "
            "i = i + 1; end end"));
}

template <class TConsulta, class TFiltrar> double Abrir(int pUsuario, TFiltrar pFiltrar, int &pPrimeiro)
{
    TDadosGerais::getInstance().UsuarioAtual().ID = pUsuario;
    QElapsedTimer relogio;
    relogio.start();
    auto lista = std::unique_ptr<TConsulta>(TBasePesquisa::Create<TConsulta>(nullptr));
    pFiltrar(*lista);
    lista->Abrir();
    pPrimeiro = lista->DtSet()->IsEmpty() ? 0 : lista->DtSet()->FieldByName(QStringLiteral("ID")).AsInteger();
    return relogio.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    const int rodadas = TBancoBench::Rodadas(argc, argv);
    QTemporaryDir pasta(QDir::tempPath() + QStringLiteral("/caldrix-acompanhamento-bench-XXXXXX"));
    TBancoBench::Ambiente(pasta);
    QCoreApplication app(argc, argv);
    const QString path = pasta.filePath(QStringLiteral("acompanhamentos.fdb"));
    const double segundos = TBancoBench::SemearMedindo(path, Semear);
    std::printf("100,000 follow-ups with 400,000 contacts seeded in %.1f s\n", segundos);

    TBancoBench::IniciarPrograma();
    if (!TBancoBench::ConectarPadrao(path))
        return 1;
    TDadosGerais::getInstance().UsuarioAtual().Tipo = TUsuarioTipo::UsTp_Usuario;

    TMedida administrador;
    TMedida proprio;
    TMedida contatos;
    int primeiro[3] = {};
    const auto semFiltro = [](TCns_Acompanhamento &) {};
    for (int i = 0; i <= rodadas; ++i) {
        // User 4's employee is the administrator of department 1; user 6 is of grade 2.
        const double msAdministrador = Abrir<TCns_Acompanhamento>(4, semFiltro, primeiro[0]);
        const double msProprio = Abrir<TCns_Acompanhamento>(6, semFiltro, primeiro[1]);
        const double msContatos = Abrir<TCns_AcompanhamentoItem>(
            4, [](TCns_AcompanhamentoItem &pLista) { pLista.AcompanhamentoID = 54321; }, primeiro[2]);
        if (i == 0)
            continue; // the first run reads the pages from disk
        administrador.Ms.push_back(msAdministrador);
        proprio.Ms.push_back(msProprio);
        contatos.Ms.push_back(msContatos);
    }
    std::printf("first rows: %d, %d, %d\n", primeiro[0], primeiro[1], primeiro[2]);
    std::printf("%-52s %9s %9s %9s\n", "", "median ms", "max ms", "target");
    TBancoBench::ImprimirLinha("department administrator: members' follow-ups", administrador, 300);
    TBancoBench::ImprimirReferencia("grade 2: own and answered for", proprio);
    TBancoBench::ImprimirReferencia("contacts of one follow-up", contatos);

    TBaseDadosPadrao::BD()->Desconectar(true);
    TFbClient::Call([](TFbStatusWrapper *pStatus) {
        TFbClient::Provider()->shutdown(pStatus, 0, fb_shutrsn_app_stopped);
    });
    return administrador.Maior() < 300 ? 0 : 1;
}
