// The task record on an embedded database: a new task's defaults, the order of the checks of
// a post, the customer a task may be registered for, the coded texts, the attachment question
// and the delete, which takes the status history, hand-over rows and items with the task or,
// when it fails, leaves all of them.

#include "TarefaTeste.h"

#include "core/Rtl_DateTime.h"
#include "core/TTarefaTipo.h"

using namespace Qt::StringLiterals;

namespace {

class Tarefa : public TTarefaTeste { };

TEST_F(Tarefa, UmaTarefaNovaNaoTemTipoEEDoUsuarioNaHoraDoServidor)
{
    auto tarefa = Novo<TCad_Tarefa>();
    tarefa->Incluir();
    EXPECT_TRUE(C(*tarefa, "TIPO").DisplayText().isEmpty());
    EXPECT_EQ(C(*tarefa, "TIPO").AsInteger(), -1);
    EXPECT_EQ(C(*tarefa, "STATUS").DisplayText(), u"Aguardando Análise"_s);
    EXPECT_EQ(C(*tarefa, "FK_USUARIO").AsInteger(), kUsuario);
    EXPECT_EQ(C(*tarefa, "LKP_USUARIO").AsString(), u"ADMIN"_s);
    EXPECT_EQ(C(*tarefa, "DIFICULDADE_ESTIMADA").AsInteger(), 1);
    EXPECT_EQ(C(*tarefa, "QTDE_REFERENCIA").AsInteger(), 0);
    EXPECT_TRUE(C(*tarefa, "FK_CADASTRO").IsNull());
    EXPECT_TRUE(C(*tarefa, "FK_VERSAO").IsNull());
    EXPECT_TRUE(C(*tarefa, "FK_SISTEMA").IsNull());
    // The server's clock, read again after the defaults: the stamp lies between its two reads.
    const TDateTime servidor = Valor(u"select current_timestamp from RDB$DATABASE"_s).AsDateTime();
    EXPECT_LE(C(*tarefa, "DATA_SOLICITACAO").AsDateTime(), servidor);
    EXPECT_GT(C(*tarefa, "DATA_SOLICITACAO").AsDateTime(), servidor - 1.0 / 24);
    EXPECT_TRUE(tarefa->ValidarEquipe());
    EXPECT_FALSE(tarefa->ValidaAnexo());
}

struct TCasoValidacao {
    const char *Nome;
    int Tipo;
    int Impacto;
    int Incidencia;
    bool ComVersao;
    int Dificuldade;
    const char16_t *Mensagem; // empty: the post is accepted
};

TEST_F(Tarefa, OsChequesDeUmaGravacaoSeguemSuaOrdem)
{
    using namespace TTarefaTipo;
    static const TCasoValidacao casos[] = {
        { "erro critico sem impacto nem incidencia", TrfTp_ErroCritico, 0, 0, true, 1,
            u"Por favor, informe o impacto da tarefa." },
        { "erro sem incidencia", TrfTp_Erro, 3, 0, true, 1, u"Por favor, informe a incidencia da tarefa." },
        { "erro critico sem versao", TrfTp_ErroCritico, 3, 2, false, 1, u"" },
        { "sem tipo", kNaoInformado, 0, 0, true, 1, u"Por favor, informe o tipo da tarefa." },
        { "erro sem versao", TrfTp_Erro, 3, 2, false, 1, u"Informe a Versao!" },
        { "nova funcao sem versao", TrfTp_NovaFuncao, 3, 2, false, 1, u"" },
        { "dificuldade -1", TrfTp_NovaFuncao, 0, 0, true, -1,
            u"A Dificuldade estimada deve ser entre 0 e 34!" },
        { "dificuldade 0", TrfTp_NovaFuncao, 0, 0, true, 0, u"" },
        { "dificuldade 34", TrfTp_NovaFuncao, 0, 0, true, 34, u"" },
        { "dificuldade 35", TrfTp_NovaFuncao, 0, 0, true, 35,
            u"A Dificuldade estimada deve ser entre 0 e 34!" },
    };
    for (const TCasoValidacao &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        auto tarefa = NovaTarefa(caso.Tipo);
        C(*tarefa, "IMPACTO").SetAsInteger(caso.Impacto);
        C(*tarefa, "INCIDENCIA").SetAsInteger(caso.Incidencia);
        if (!caso.ComVersao)
            C(*tarefa, "FK_VERSAO").Clear();
        C(*tarefa, "DIFICULDADE_ESTIMADA").SetAsInteger(caso.Dificuldade);
        EXPECT_EQ(Mensagem([&] { tarefa->Gravar(); }), QString::fromUtf16(caso.Mensagem));
        EXPECT_EQ(tarefa->EmEdicao(), caso.Mensagem[0] != 0);
    }
}

TEST_F(Tarefa, OsCamposObrigatoriosSaoPedidosNaOrdem)
{
    auto tarefa = Novo<TCad_Tarefa>();
    tarefa->Incluir();
    C(*tarefa, "TIPO").SetAsInteger(TTarefaTipo::TrfTp_Erro);
    C(*tarefa, "ASSUNTO").SetAsString(u"   "_s);
    const std::pair<const char *, QString> passos[] = {
        { "IMPACTO", u"Por favor, informe o impacto da tarefa."_s },
        { "INCIDENCIA", u"Por favor, informe a incidencia da tarefa."_s },
        { "FK_EQUIPE", u"Informe a equipe!"_s },
        { "FK_CADASTRO", u"Informe a empresa!"_s },
        { "FK_VERSAO", u"Informe a Versao!"_s },
        { "FK_SISTEMA", u"Informe o Sistema!"_s },
        { "ASSUNTO", u"Preencha o assunto!"_s },
    };
    const std::map<std::string, int> valores { { "IMPACTO", 5 }, { "INCIDENCIA", 1 }, { "FK_EQUIPE", 1 },
        { "FK_CADASTRO", 500 }, { "FK_VERSAO", 20 }, { "FK_SISTEMA", 10 } };
    for (const auto &[campo, mensagem] : passos) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(Mensagem([&] { tarefa->Gravar(); }), mensagem);
        // Impact and incidence point the user to their field.
        const bool apontado = std::string(campo) == "IMPACTO" || std::string(campo) == "INCIDENCIA";
        EXPECT_EQ(tarefa->CampoPendente(), apontado ? QString::fromLatin1(campo) : QString());
        if (valores.count(campo))
            C(*tarefa, campo).SetAsInteger(valores.at(campo));
        else
            C(*tarefa, campo).SetAsString(u"NOTA NAO EMITE"_s);
    }
    EXPECT_EQ(tarefa->CampoPendente(), QString());
    tarefa->Gravar();
    EXPECT_FALSE(tarefa->EmEdicao());
}

TEST_F(Tarefa, OutrosTiposGravamSemImpactoNemIncidenciaEATimeSoQuandoPedida)
{
    auto tarefa = NovaTarefa(TTarefaTipo::TrfTp_NovaFuncao);
    C(*tarefa, "IMPACTO").SetAsInteger(3);
    C(*tarefa, "FK_EQUIPE").Clear();
    EXPECT_EQ(Mensagem([&] { tarefa->Gravar(); }), u"Informe a equipe!"_s);
    tarefa->SetValidarEquipe(false);
    tarefa->Gravar();
    tarefa->SendToDB();
    const int id = C(*tarefa, "ID").AsInteger();
    EXPECT_EQ(
        Valor(
            u"select IMPACTO || '/' || INCIDENCIA || '/' || STATUS || '/' || TIPO from TAREFA where ID = %1"_s
                .arg(id))
            .AsString(),
        u"0/0/0/1"_s);
}

TEST_F(Tarefa, SoUmClienteAtivoENaoBloqueadoFicaNaTarefa)
{
    auto tarefa = NovaTarefa();
    const std::pair<int, QString> casos[] = { { 501, QString() }, { 502, QString() }, { 503, QString() },
        { 504, u"LIBERADA"_s }, { 500, u"MERCADO ATIVO"_s }, { 999, QString() } };
    for (const auto &[cliente, nome] : casos) {
        SCOPED_TRACE(cliente);
        C(*tarefa, "FK_CADASTRO").SetAsInteger(cliente);
        EXPECT_EQ(C(*tarefa, "FK_CADASTRO").IsNull(), nome.isEmpty());
        EXPECT_EQ(C(*tarefa, "LKP_CADASTRO").AsString(), nome);
    }
    C(*tarefa, "FK_EQUIPE").SetAsInteger(2);
    EXPECT_TRUE(C(*tarefa, "FK_EQUIPE").IsNull()) << "an inactive team";
    C(*tarefa, "FK_PROJETO").SetAsInteger(2);
    EXPECT_TRUE(C(*tarefa, "FK_PROJETO").IsNull()) << "a finished project";
    C(*tarefa, "FK_PROJETO").SetAsInteger(1);
    EXPECT_EQ(C(*tarefa, "LKP_PROJETO").AsString(), u"NFS-E"_s);
}

TEST_F(Tarefa, OsTextosDosCamposCodificados)
{
    auto tarefa = NovaTarefa();
    TField &tipo = C(*tarefa, "TIPO");
    tipo.SetText(u"Erro Crítico"_s);
    EXPECT_EQ(tipo.AsInteger(), 3);
    tipo.SetText(u"erro crítico"_s);
    EXPECT_EQ(tipo.AsInteger(), 3) << "an unmatched text leaves the kind";
    tipo.SetText(QString());
    EXPECT_TRUE(tipo.IsNull());
    TField &status = C(*tarefa, "STATUS");
    status.SetText(u"Disponível"_s);
    EXPECT_EQ(status.AsInteger(), 9);
    EXPECT_EQ(status.DisplayText(), u"Disponível"_s);
    TField &reuniao = C(*tarefa, "REUNIAO_VERSAO");
    reuniao.SetText(u"Sim"_s);
    EXPECT_EQ(reuniao.DisplayText(), u"Sim"_s);
    reuniao.SetText(u"Talvez"_s);
    EXPECT_EQ(reuniao.AsInteger(), -1);
    TField &entrega = C(*tarefa, "DATA_ENTREGA");
    entrega.SetText(u"15/03/2027"_s);
    EXPECT_EQ(Rtl::ToQDate(entrega.AsDateTime()), QDate(2027, 3, 15));
    entrega.SetText(u"  /  /    "_s);
    EXPECT_TRUE(entrega.IsNull());
}

TEST_F(Tarefa, UmItemQueCitaAnexoSemAnexoPerguntaUmaVez)
{
    auto tarefa = NovaTarefa();
    auto &item = Detalhe<TCad_TarefaItem>(*tarefa);
    auto &anexos = Detalhe<TCad_TarefaAnexo>(*tarefa);
    item.Incluir();
    C(item, "DESCRICAO_SOLICITACAO").SetAsString(u"Segue o arquivo em anexo"_s);
    item.Gravar();
    tarefa->Gravar();
    EXPECT_TRUE(Dialogos.isEmpty()) << "no question while ValidaAnexo is off";
    tarefa->Editar();
    tarefa->SetValidaAnexo(true);
    FSim = false;
    EXPECT_EQ(Mensagem([&] { tarefa->Gravar(); }), QString());
    EXPECT_TRUE(tarefa->EmEdicao()) << "No goes back to the task";
    ASSERT_EQ(Dialogos.size(), 1);
    EXPECT_TRUE(Mostrou(u"deseja realmente salvar sem anexo informado?"_s));
    FSim = true;
    tarefa->Gravar();
    EXPECT_FALSE(tarefa->EmEdicao());
    Dialogos.clear();
    anexos.Incluir();
    anexos.NewFile(Arquivo(u"print.png"_s));
    anexos.Gravar();
    tarefa->Editar();
    tarefa->Gravar();
    EXPECT_TRUE(Dialogos.isEmpty()) << "an attachment is there";
}

// A task written with a rejected and a waiting item, a hand-over row and a status history.
class ExclusaoTarefa : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FId = TarefaGravada();
        Executar(u"update TAREFA set STATUS = 1 where ID = %1"_s.arg(FId));
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS) values (1, %1, 2)"_s.arg(FId));
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS) values (2, %1, 0)"_s.arg(FId));
        Executar(
            u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA, FK_DESENVOLVEDOR) values (1, %1, 20)"_s.arg(FId));
        FOutra = TarefaGravada();
        Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS) values (3, %1, 0)"_s.arg(FOutra));
        FTarefa = Novo<TCad_Tarefa>();
        FTarefa->LoadFromDB({ FId });
    }
    QString Restos()
    {
        return u"%1/%2/%3/%4"_s.arg(Contar(u"TAREFA"_s, u"ID = %1"_s.arg(FId)))
            .arg(Contar(u"TAREFA_STATUS_LOG"_s, u"FK_TAREFA = %1"_s.arg(FId)))
            .arg(Contar(u"TAREFA_REQUISICAO"_s, u"FK_TAREFA = %1"_s.arg(FId)))
            .arg(Contar(u"TAREFA_ITEM"_s, u"FK_TAREFA = %1"_s.arg(FId)));
    }
    int FId = 0;
    int FOutra = 0;
    std::unique_ptr<TCad_Tarefa> FTarefa;
};

TEST_F(ExclusaoTarefa, LevaOHistoricoOsRepassesETodosOsItensJuntos)
{
    ASSERT_EQ(Restos(), u"1/2/1/2"_s);
    FTarefa->Excluir();
    EXPECT_EQ(Restos(), u"1/2/1/2"_s) << "nothing leaves before the write";
    FTarefa->SendToDB();
    EXPECT_EQ(Restos(), u"0/0/0/0"_s);
    EXPECT_EQ(Contar(u"TAREFA_ITEM"_s, u"FK_TAREFA = %1"_s.arg(FOutra)), 1);
}

TEST_F(ExclusaoTarefa, QueFalhaNaoLevaNadaEPodeSerRepetida)
{
    Executar(u"create table REFERENCIA_TAREFA (ID integer not null primary key, FK_TAREFA integer "
             "references TAREFA (ID))"_s);
    Executar(u"insert into REFERENCIA_TAREFA (ID, FK_TAREFA) values (1, %1)"_s.arg(FId));
    FTarefa->Excluir();
    EXPECT_FALSE(Mensagem([&] { FTarefa->SendToDB(); }).isEmpty());
    EXPECT_EQ(Restos(), u"1/2/1/2"_s);
    Executar(u"delete from REFERENCIA_TAREFA"_s);
    FTarefa->SendToDB();
    EXPECT_EQ(Restos(), u"0/0/0/0"_s);
}

TEST_F(ExclusaoTarefa, ORegistroDaUmaLinhaPorTarefaComOUltimoRepasse)
{
    Executar(u"insert into TAREFA_REQUISICAO (ID, FK_TAREFA) values (2, %1)"_s.arg(FId));
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_TAREFA) values (1, 'A', %1)"_s.arg(FId));
    Executar(u"insert into SYS_RELATORIO (ID, DESCRICAO, FK_TAREFA) values (2, 'B', %1)"_s.arg(FId));
    FTarefa->LoadFromDB({ FId });
    EXPECT_EQ(FTarefa->DtSet()->RecordCount(), 1);
    EXPECT_EQ(C(*FTarefa, "LKP_DEV_PENDT").AsString(), u"Tarefa Livre"_s);
    EXPECT_EQ(C(*FTarefa, "LKP_REL_LINK").AsInteger(), 2);
    Executar(u"delete from TAREFA_REQUISICAO where ID = 2"_s);
    FTarefa->LoadFromDB({ FId });
    EXPECT_EQ(C(*FTarefa, "LKP_DEV_PENDT").AsString(), u"PEDRO"_s);
    EXPECT_EQ(C(*FTarefa, "LKP_DEV_ID_PENDT").AsInteger(), kPedro);
    EXPECT_EQ(C(*FTarefa, "LKP_CADASTRO").AsString(), u"MERCADO ATIVO"_s);
}

// The database keeps the history of every change of STATUS, whoever makes it.
TEST_F(Tarefa, OBancoGuardaCadaStatusDaTarefa)
{
    const int id = TarefaGravada(0);
    Executar(u"update TAREFA set ASSUNTO = 'OUTRO' where ID = %1"_s.arg(id));
    Executar(u"update TAREFA set STATUS = 1 where ID = %1"_s.arg(id));
    Executar(u"update TAREFA set STATUS = 4 where STATUS = 1"_s);
    Executar(u"update TAREFA set STATUS = 4 where ID = %1"_s.arg(id));
    EXPECT_EQ(
        Valor(u"select list(STATUS, ',') from (select STATUS from TAREFA_STATUS_LOG where FK_TAREFA = %1 "
              "order by ID)"_s.arg(id))
            .AsString(),
        u"0,1,4"_s);
    EXPECT_EQ(Contar(u"TAREFA_STATUS_LOG"_s, u"FK_TAREFA = %1 and DATA_HORA is null"_s.arg(id)), 0);
}

} // namespace
