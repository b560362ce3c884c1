// The rows of the "Meu Sistema" work and hosting lists on a real database: failed-test
// requests, latest releases, the user's visits and waiting support tasks (with and without a
// linked employee), domains near expiry and full hosting disks.

#include "tst_DashboardTeste.h"

#include "core/Rtl_DateTime.h"
#include "dashboards/home/TOtr_AtualizacaoItens.h"
#include "data/dataset/TAbsMemDataSet.h"
#include "data/dataset/TField.h"

#include <QDate>
#include <QTest>

using namespace TestDashboard;
using namespace Qt::StringLiterals;

namespace {

QString Dia(int pDias)
{
    return QDate::currentDate().addDays(pDias).toString(Qt::ISODate);
}

QString Mes(int pMeses)
{
    return QDate::currentDate().addMonths(pMeses).toString(Qt::ISODate);
}

// Programmer (user 1) is employee 10, of department 5; tester (user 2) has no employee;
// user 3 is employee 11, without a department.
class ItensMeuSistema : public TCargaDireta {
protected:
    void SetUp() override
    {
        TCargaDireta::SetUp();
        for (const QString &sql :
            {
                u"insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_FUNCIONARIO) values (3, 'SUPORTE', 0, 0, 11)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (10, 'PROGRAMADOR', 'PROG', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (11, 'TECNICO', 'TEC', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (30, 'CLIENTE ATIVO LTDA', 'ATIVO', 1)"_s,
                u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, STATUS) values (31, 'CLIENTE INATIVO LTDA', 'INATIVO', 2)"_s,
                u"update SYS_USUARIO set FK_FUNCIONARIO = 10 where ID = 1"_s,
                u"insert into CADASTRO_FUNCIONARIO (ID, FK_CADASTRO, FK_DEPARTAMENTO) values (1, 10, 5)"_s,
            })
            Executar(sql);
    }

    void Logar(int pUsuario) { TDadosGerais::getInstance().UsuarioAtual().ID = pUsuario; }

    void Carregar(TOtr_AtualizacaoItem &pObjeto)
    {
        FTransacao->StartTransaction();
        pObjeto.CarregarNaTransacao(FTransacao.get());
        FTransacao->Rollback();
    }

    // Column pCampo of every row, in order.
    template <class TObjeto> QStringList Coluna(const QString &pCampo)
    {
        TObjeto objeto;
        Carregar(objeto);
        QStringList valores;
        for (TAbsMemDataSet &dados = *objeto.DataSet(); !dados.Eof(); dados.Next())
            valores << objeto.Campo(pCampo)->AsString();
        return valores;
    }

    void Visita(int pId, const QString &pInicio, const QString &pTecnico, int pCliente = 30)
    {
        Executar(u"insert into SUPORTE_EXTERNO (ID, FK_CLIENTE, FK_CADASTRO_SUPORTE, DATA_HORA_INI, "
                 "DATA_HORA_FIM, OBSERVACAO) values (%1, %2, %3, '%4', '%4', 'VISITA %1')"_s.arg(pId)
                     .arg(pCliente)
                     .arg(pTecnico, pInicio));
    }

    void Tarefa(int pId, const QString &pResponsavel, int pStatus, int pDepartamento)
    {
        Executar(u"insert into TAREFA_SUPORTE (ID, FK_EMPRESA, FK_RESPONSAVEL, STATUS, FK_DEPARTAMENTO, "
                 "DATA_HORA, ASSUNTO) values (%1, 30, %2, %3, %4, current_timestamp, 'TAREFA %1')"_s.arg(pId)
                     .arg(pResponsavel)
                     .arg(pStatus)
                     .arg(pDepartamento));
    }
};

TEST_F(ItensMeuSistema, OnlyTheProgrammersRequestsWhoseTestFailedAreListed)
{
    Executar(u"insert into SISTEMA (ID, DESCRICAO) values (1, 'CALDRIX')"_s);
    Executar(u"insert into VERSAO (ID, DESCRICAO) values (1, '2026.12.01')"_s);
    const std::tuple<int, int, int> requisicoes[] = {
        // id, programmer, status
        { 1, 1, 2 },
        { 2, 1, 0 },
        { 3, 1, 1 },
        { 4, 1, 3 },
        { 5, 2, 2 },
        { 6, 1, 2 },
    };
    for (const auto &[id, programador, status] : requisicoes)
        Executar(u"insert into REQUISICAO (ID, FK_SISTEMA, FK_VERSAO, FK_PROGRAMADOR, STATUS) values "
                 "(%1, 1, 1, %2, %3)"_s.arg(id)
                     .arg(programador)
                     .arg(status));
    QStringList ids = Coluna<TOtr_AtualizacaoItemRequisicaoErro>(u"ID"_s);
    ids.sort();
    EXPECT_EQ(ids, QStringList({ u"1"_s, u"6"_s }));
    EXPECT_EQ(
        Coluna<TOtr_AtualizacaoItemRequisicaoErro>(u"LKP_DESCRICAO_VERSAO"_s).value(0), u"2026.12.01"_s);
    EXPECT_EQ(Coluna<TOtr_AtualizacaoItemRequisicaoErro>(u"LKP_DESCRICAO_SISTEMA"_s).value(0), u"CALDRIX"_s);
    Logar(2);
    EXPECT_EQ(Coluna<TOtr_AtualizacaoItemRequisicaoErro>(u"ID"_s), QStringList({ u"5"_s }));
}

TEST_F(ItensMeuSistema, LatestReleasesAndGenericVersionsNewestFirst)
{
    for (const QString &sql :
        {
            u"insert into SISTEMA (ID, DESCRICAO, TIPO) values (1, 'RETAGUARDA', 0)"_s,
            u"insert into SISTEMA (ID, DESCRICAO, TIPO) values (2, 'UTILITARIO', 1)"_s,
            u"insert into CADASTRO_GRUPO (ID, DESCRICAO) values (1, 'GRUPO SERRA')"_s,
            // Generic versions: 1 and 2 released (status 2), 3 still in test.
            u"insert into VERSAO (ID, DESCRICAO, STATUS) values (1, '3.05.10', 2)"_s,
            u"insert into VERSAO (ID, DESCRICAO, STATUS) values (2, '3.05.11', 2)"_s,
            u"insert into VERSAO (ID, DESCRICAO, STATUS) values (3, '3.05.12', 1)"_s,
            u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (1, 1, 2, current_timestamp - 40)"_s,
            u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (2, 2, 1, current_timestamp - 30)"_s,
            u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (3, 2, 2, current_timestamp - 20)"_s,
            u"insert into VERSAO_LOG (ID, FK_VERSAO, STATUS, DATA_HORA) values (4, 3, 2, current_timestamp - 1)"_s,
            // The group's latest specific build of version 2 is released (status 0); its build of
            // version 1 is not, so the release of version 1 is not listed.
            u"insert into VERSAO_PROGRAMA (ID, BUILD, TIPO, STATUS, FK_CADASTRO_GRUPO, FK_SISTEMA, "
            u"FK_VERSAO) "
            "values (1, 7, 1, 0, 1, 1, 2)"_s,
            u"insert into VERSAO_PROGRAMA (ID, BUILD, TIPO, STATUS, FK_CADASTRO_GRUPO, FK_SISTEMA, "
            u"FK_VERSAO) "
            "values (2, 3, 1, 1, 1, 1, 1)"_s,
            u"insert into VERSAO_LIBERACAO (ID, FK_USUARIO, FK_VERSAO, FK_CADASTRO_GRUPO, DATA_HORA) "
            "values (1, 1, 2, 1, current_timestamp - 5)"_s,
            u"insert into VERSAO_LIBERACAO_SISTEMA (ID, FK_VERSAO_LIBERACAO, FK_SISTEMA) values (1, 1, 1)"_s,
            u"insert into VERSAO_LIBERACAO (ID, FK_USUARIO, FK_VERSAO, FK_CADASTRO_GRUPO, DATA_HORA) "
            "values (2, 1, 1, 1, current_timestamp - 50)"_s,
            u"insert into VERSAO_LIBERACAO_SISTEMA (ID, FK_VERSAO_LIBERACAO, FK_SISTEMA) values (2, 2, 1)"_s,
            // A release of a system that is not of type 0 is not listed.
            u"insert into VERSAO_LIBERACAO_SISTEMA (ID, FK_VERSAO_LIBERACAO, FK_SISTEMA) values (3, 1, 2)"_s,
        })
        Executar(sql);
    TOtr_AtualizacaoItemUltimasVersoes versoes;
    Carregar(versoes);
    QStringList linhas;
    for (TAbsMemDataSet &dados = *versoes.DataSet(); !dados.Eof(); dados.Next())
        linhas << versoes.Campo(u"EMPRESA"_s)->AsString() + u' ' + versoes.Campo(u"VERSAO"_s)->AsString()
                + u' ' + QString::number(qRound(Rtl::Date() - versoes.Campo(u"DATA_HORA"_s)->AsDateTime()));
    EXPECT_EQ(linhas,
        QStringList({ u"GRUPO SERRA 3.05.11 5"_s, u"GENERICO 3.05.11 20"_s, u"GENERICO 3.05.10 40"_s }));
}

TEST_F(ItensMeuSistema, VisitsFromTodayOnOfTheUsersEmployeeOrWithoutTechnician)
{
    Visita(1, Dia(-1) + u" 09:00"_s, u"10"_s);
    Visita(2, Dia(0) + u" 00:05"_s, u"10"_s);
    Executar(u"insert into CADASTRO_VEICULO (ID, PLACA, MODELO) values (1, 'ABC1D23', 'FIORINO')"_s);
    Executar(u"update SUPORTE_EXTERNO set FK_VEICULO = 1 where ID = 2"_s);
    Visita(3, Dia(2) + u" 14:00"_s, u"10"_s);
    Visita(4, Dia(0) + u" 10:00"_s, u"11"_s);
    Visita(5, Dia(0) + u" 11:00"_s, u"null"_s);
    Visita(6, Dia(-3) + u" 11:00"_s, u"null"_s);
    const struct {
        int Usuario;
        QStringList Visitas;
    } casos[] = {
        { 1, { u"2"_s, u"3"_s } }, // yesterday's visit is gone, today's is listed
        { 2, { u"5"_s } }, // no employee: only the visits without a technician, from today on
        { 3, { u"4"_s } },
    };
    for (const auto &caso : casos) {
        Logar(caso.Usuario);
        EXPECT_EQ(Coluna<TOtr_AtualizacaoItemSuporteExterno>(u"SUP_EXTERNO_ID"_s), caso.Visitas)
            << caso.Usuario;
    }
    Logar(1);
    TOtr_AtualizacaoItemSuporteExterno visitas;
    Carregar(visitas);
    EXPECT_EQ(visitas.Campo(u"LKP_CLIENTE"_s)->AsString(), u"ATIVO"_s);
    EXPECT_EQ(visitas.Campo(u"LKP_CAD_SUPORTE"_s)->AsString(), u"PROG"_s);
    EXPECT_EQ(visitas.Campo(u"LKP_VEICULO"_s)->AsString(), u"ABC1D23 / FIORINO"_s);
    EXPECT_EQ(visitas.Campo(u"OBSERVACAO"_s)->AsString(), u"VISITA 2"_s);
}

TEST_F(ItensMeuSistema, NoMoreThanTenVisitsNearestFirst)
{
    for (int n = 1; n <= 12; ++n)
        Visita(n, Dia(13 - n) + u" 08:00"_s, u"10"_s);
    const QStringList visitas = Coluna<TOtr_AtualizacaoItemSuporteExterno>(u"SUP_EXTERNO_ID"_s);
    ASSERT_EQ(visitas.size(), 10);
    EXPECT_EQ(visitas.first(), u"12"_s);
    EXPECT_EQ(visitas.last(), u"3"_s);
}

TEST_F(ItensMeuSistema, WaitingTasksOfTheResponsibleAndTheirDepartment)
{
    Tarefa(1, u"10"_s, 0, 5);
    Tarefa(2, u"10"_s, 0, 6); // another department than the employee's
    Tarefa(3, u"10"_s, 1, 5); // no longer waiting
    Tarefa(4, u"null"_s, 0, 5);
    Tarefa(5, u"null"_s, 0, 6);
    Tarefa(6, u"11"_s, 0, 6);
    Tarefa(7, u"11"_s, 0, 7);
    const struct {
        int Usuario;
        QStringList Tarefas;
    } casos[] = {
        { 1, { u"1"_s } }, { 2, { u"4"_s, u"5"_s } }, // no employee: without a responsible, every department
        { 3, { u"6"_s, u"7"_s } }, // employee without a department: every department
    };
    for (const auto &caso : casos) {
        Logar(caso.Usuario);
        QStringList tarefas = Coluna<TOtr_AtualizacaoItemTarefaSuporte>(u"ID"_s);
        tarefas.sort();
        EXPECT_EQ(tarefas, caso.Tarefas) << caso.Usuario;
    }
    Logar(1);
    EXPECT_EQ(Coluna<TOtr_AtualizacaoItemTarefaSuporte>(u"LKP_EMPRESA"_s),
        QStringList({ u"CLIENTE ATIVO LTDA"_s }));
    for (int n = 10; n < 22; ++n)
        Tarefa(n, u"10"_s, 0, 5);
    EXPECT_EQ(Coluna<TOtr_AtualizacaoItemTarefaSuporte>(u"ID"_s).size(), 10);
}

TEST_F(ItensMeuSistema, ExpiredDomainsOnlyWhileTheCustomerIsNotInactive)
{
    const struct {
        int Cliente;
        QString Dominio;
        QString Expira;
        bool Listado;
    } casos[] = {
        { 30, u"ativo-vencido.com.br"_s, Dia(-7), true },
        { 31, u"inativo-vencido.com.br"_s, Dia(-7), false },
        { 31, u"inativo-proximo.com.br"_s, Mes(1), true }, // within three months: whatever the status
        { 30, u"ativo-hoje.com.br"_s, Dia(0), true },
        { 31, u"inativo-tres-meses.com.br"_s, Mes(3), true },
        { 30, u"ativo-longe.com.br"_s, QDate::currentDate().addMonths(3).addDays(1).toString(Qt::ISODate),
            false },
    };
    int id = 0;
    QStringList esperados;
    for (const auto &caso : casos) {
        Executar(
            u"insert into CADASTRO_ECOMMERCE (ID, FK_CADASTRO, DOMINIO, DOMINIO_EXPIRA) values (%1, %2, '%3', '%4')"_s
                .arg(++id)
                .arg(caso.Cliente)
                .arg(caso.Dominio, caso.Expira));
        if (caso.Listado)
            esperados << caso.Dominio;
    }
    // The nearest expiry first.
    const QStringList ordem = { u"ativo-vencido.com.br"_s, u"ativo-hoje.com.br"_s,
        u"inativo-proximo.com.br"_s, u"inativo-tres-meses.com.br"_s };
    EXPECT_EQ(Coluna<TOtr_AtualizacaoItemDominiosExpirar>(u"DOMINIO"_s), ordem);
    EXPECT_EQ(Coluna<TOtr_AtualizacaoItemDominiosExpirar>(u"ID"_s).value(0), u"30"_s);
    esperados.sort();
    QStringList listados = Coluna<TOtr_AtualizacaoItemDominiosExpirar>(u"DOMINIO"_s);
    listados.sort();
    EXPECT_EQ(listados, esperados);
}

TEST_F(ItensMeuSistema, DisksFromEightyPercentTruncatedAreListed)
{
    const struct {
        int Cliente;
        QString Usado;
        QString Total;
        QString Percentual; // empty: not listed
    } casos[] = {
        { 40, u"799"_s, u"1000"_s, QString() }, // 79.9 % truncates to 79
        { 41, u"800"_s, u"1000"_s, u"80%"_s },
        { 42, u"1000"_s, u"1000"_s, u"100%"_s },
        { 43, u"500"_s, u"0"_s, QString() }, // no disk size: not listed, and no division error
        { 44, u"null"_s, u"1000"_s, QString() },
        { 45, u"2147483647"_s, u"2147483647"_s, u"100%"_s },
    };
    QStringList esperados;
    for (const auto &caso : casos) {
        Executar(
            u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA) values (%1, 'HOSPEDADO %1', 'LOJA %1')"_s.arg(
                caso.Cliente));
        Executar(u"insert into CADASTRO_HOSPEDAGEM (ID, FK_CADASTRO, TOTAL_DISCO_USADO_MB, TOTAL_DISCO_MB) "
                 "values (%1, %1, %2, %3)"_s.arg(caso.Cliente)
                     .arg(caso.Usado, caso.Total));
        if (!caso.Percentual.isEmpty())
            esperados << u"LOJA %1 %2"_s.arg(caso.Cliente).arg(caso.Percentual);
    }
    TOtr_AtualizacaoPercentualDisco disco;
    Carregar(disco);
    QStringList listados;
    for (TAbsMemDataSet &dados = *disco.DataSet(); !dados.Eof(); dados.Next())
        listados << disco.Campo(u"LKP_EMPRESA"_s)->AsString() + u' '
                + disco.Campo(u"PERCENTUAL_DISCO"_s)->AsString();
    EXPECT_EQ(listados, esperados);
}

TEST_F(ItensMeuSistema, BackgroundRefreshBringsTheRowsToTheMainThread)
{
    Visita(1, Dia(1) + u" 09:00"_s, u"10"_s);
    Tarefa(1, u"10"_s, 0, 5);
    TOtr_AtualizacaoItemSuporteExterno visitas;
    TOtr_AtualizacaoItemTarefaSuporte tarefas;
    visitas.Atualizar();
    tarefas.Atualizar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tarefas.DataSet()->RecordCount() == 1; }, 20000));
    EXPECT_EQ(visitas.DataSet()->RecordCount(), 1);
    EXPECT_EQ(visitas.Campo(u"SUP_EXTERNO_ID"_s)->AsInteger(), 1);
}

} // namespace
