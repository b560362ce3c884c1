#pragma once
// The ground of the appointment-book tests: the party ground (user 7 ADMIN without employee,
// the own company 1) with two employees, ANA (20, user 8) and BRUNO (21, no user), a
// customer (30), two coloured categories, and an alert registration with every topic open
// for each of the three users, so the new-appointment alert can be read back from ALERTA.

#include "PontoTeste.h"

#include "services/TAlertTipo.h"

#include <QStringList>

namespace TestAgenda {

class TBaseAgenda : public TestPonto::TBasePonto {
protected:
    static constexpr int kAdmin = 7;
    static constexpr int kUsuarioAna = 8;
    static constexpr int kAna = 20;
    static constexpr int kBruno = 21;
    static constexpr int kCliente = 30;

    void SetUp() override
    {
        TBasePonto::SetUp();
        Executar({ "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
                   "values (20, 'ANA PAULA SOUZA', 'ANA', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FUNCIONARIO, STATUS) "
            "values (21, 'BRUNO LIMA', 'BRUNO', 'S', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, STATUS) "
            "values (30, 'MERCADO SERRA VERDE LTDA', 'SERRA VERDE', 'S', 1)",
            "insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (8, 'ANA', 0, 0, 20)",
            "insert into AGENDA_CATEGORIA (ID, DESCRICAO, COR_FUNDO) values (1, 'VISITA', 16711680)",
            "insert into AGENDA_CATEGORIA (ID, DESCRICAO, COR_FUNDO) values (2, 'COBRANÇA', 255)" });
        for (const int usuario : { kAdmin, kUsuarioAna })
            Registrar(usuario);
    }

    void TearDown() override
    {
        TDadosGerais::getInstance().UsuarioAtual().Funcionario = Variant::Null();
        TBasePonto::TearDown();
    }

    // A registration of pUsuario with its 53 topics open, in a product line that receives the
    // new-appointment alert.
    void Registrar(int pUsuario)
    {
        const int id = 100 + pUsuario;
        const int sistema = CodigosSistema(AlertTipoInfo()[TAlrTp_NovoAgendamento].Sistemas).constFirst();
        FObservador->Executar(QStringLiteral("insert into ALRT_REGISTRO (ID, MAQUINA, FK_SYS_USUARIO, "
                                             "SISTEMA, STATUS) values (%1, 'PC%2', %2, "
                                             "%3, 0)")
                                  .arg(id)
                                  .arg(pUsuario)
                                  .arg(sistema));
        FObservador->Executar(QStringLiteral(
            "execute block as declare t integer = 0; begin while (t < 53) do begin "
            "insert into ALRT_REGISTRO_TOPICO (ID, FK_ALRT_REGISTRO, TIPO, SILENCIADO, STATUS) "
            "values (gen_id(GEN_ALRT_REGISTRO_TOPICO, 1), %1, :t, 'N', 0); t = t + 1; end end")
                                  .arg(id));
    }

    // The users the new-appointment alerts went to, in user order, with their payload.
    QStringList AlertasNovoAgendamento()
    {
        const Variant lista = Valor(QStringLiteral(
            "select list(U, '|') from (select R.FK_SYS_USUARIO || '=' || A.METADATA U from ALERTA A "
            "join ALRT_REGISTRO R on R.ID = A.FK_ALRT_REGISTRO where A.TIPO = 49 and A.ASSUNTO = 'Novo "
            "Agendamento' order by R.FK_SYS_USUARIO)"));
        return lista.IsNull() ? QStringList() : lista.AsString().split(QLatin1Char('|'));
    }

    void Agendamento(int pId, const QString &pCaption, const QString &pFuncionario,
        const QString &pExtras = {}, const QString &pValoresExtras = {})
    {
        FObservador->Executar(
            QStringLiteral("insert into AGENDA (ID, CAPTION, FK_FUNCIONARIO, FK_EMPRESA, STATE, "
                           "START_AGE, FINISH%4) values (%1, '%2', %3, 1, 0, "
                           "timestamp '2026-03-10 10:00', timestamp '2026-03-10 11:30'%5)")
                .arg(pId)
                .arg(pCaption, pFuncionario, pExtras, pValoresExtras));
    }
};

} // namespace TestAgenda
