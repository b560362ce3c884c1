// The details of a task on an embedded database: one write of the task takes the task with
// its items, attachments, references, quote link and hand-over row, or nothing, and can be
// repeated; the items each record loads; the attachment's size limit, type and owner; the
// quotes and tasks a link may name.

#include "TarefaTeste.h"

#include "data/TPN_Anexo.h"

using namespace Qt::StringLiterals;

namespace {

class TarefaDetalhes : public TTarefaTeste {
protected:
    void SetUp() override
    {
        TTarefaTeste::SetUp();
        FReferida = TarefaGravada();
        FTarefa = NovaTarefa();
        FItens = &Detalhe<TCad_TarefaItem>(*FTarefa);
        FAnexos = &Detalhe<TCad_TarefaAnexo>(*FTarefa);
        FReferencias = &Detalhe<TCad_TarefaReferenciada>(*FTarefa);
        FOrcamento = &Detalhe<TCad_TarefaOrcamento>(*FTarefa);
        FRepasses = &Detalhe<TCad_TarefaRequisicao>(*FTarefa);
    }

    void PreencherDetalhes(const QString &pTipoAnexo = QString())
    {
        for (const QString &texto : { u"Emitir a nota"_s, u"Imprimir o DANFE"_s }) {
            FItens->Incluir();
            C(*FItens, "DESCRICAO_SOLICITACAO").SetAsString(texto);
            FItens->Gravar();
        }
        FAnexos->Incluir();
        C(*FAnexos, "MOMENTO_ORIGEM").SetAsInteger(0);
        FAnexos->NewFile(Arquivo(u"erro.log"_s));
        if (!pTipoAnexo.isEmpty())
            C(*FAnexos, "ANEXO_TIPO").SetAsString(pTipoAnexo);
        FAnexos->Gravar();
        FReferencias->Incluir();
        C(*FReferencias, "FK_TAREFA_REFERENCIADA").SetAsInteger(FReferida);
        FReferencias->Gravar();
        FOrcamento->Incluir();
        C(*FOrcamento, "FK_ORCAMENTO").SetAsInteger(1);
        FOrcamento->Gravar();
        FRepasses->Incluir();
        C(*FRepasses, "FK_DESENVOLVEDOR").SetAsInteger(kPedro);
        FRepasses->Gravar();
        C(*FTarefa, "QTDE_REFERENCIA").SetAsInteger(1);
        FTarefa->Gravar();
    }

    // Rows of the task in each table: task, items, attachments, references, quote links,
    // hand-over rows, status history.
    QString Linhas(int pTarefa)
    {
        const QString chave = u"FK_TAREFA = %1"_s.arg(pTarefa);
        return u"%1/%2/%3/%4/%5/%6/%7"_s.arg(Contar(u"TAREFA"_s, u"ID = %1"_s.arg(pTarefa)))
            .arg(Contar(u"TAREFA_ITEM"_s, chave))
            .arg(Contar(u"TAREFA_ANEXO"_s, chave))
            .arg(Contar(u"TAREFA_REFERENCIADA"_s, chave))
            .arg(Contar(u"ORCAMENTO_TAREFA"_s, chave))
            .arg(Contar(u"TAREFA_REQUISICAO"_s, chave))
            .arg(Contar(u"TAREFA_STATUS_LOG"_s, chave));
    }

    int FReferida = 0;
    std::unique_ptr<TCad_Tarefa> FTarefa;
    TCad_TarefaItem *FItens = nullptr;
    TCad_TarefaAnexo *FAnexos = nullptr;
    TCad_TarefaReferenciada *FReferencias = nullptr;
    TCad_TarefaOrcamento *FOrcamento = nullptr;
    TCad_TarefaRequisicao *FRepasses = nullptr;
};

TEST_F(TarefaDetalhes, UmaGravacaoEscreveATarefaComTodosOsDetalhes)
{
    PreencherDetalhes();
    FTarefa->SendToDB();
    const int id = C(*FTarefa, "ID").AsInteger();
    EXPECT_EQ(Linhas(id), u"1/2/1/1/1/1/1"_s);
    EXPECT_EQ(
        Valor(u"select list(STATUS || ':' || FK_USUARIO_SOLICITACAO, ',') from TAREFA_ITEM where FK_TAREFA = "
              "%1"_s.arg(id))
            .AsString(),
        u"0:3,0:3"_s);
    EXPECT_EQ(
        Valor(u"select DESCRICAO || ':' || ANEXO_TIPO || ':' || FK_USUARIO || ':' || octet_length(ANEXO) "
              "from TAREFA_ANEXO where FK_TAREFA = %1"_s.arg(id))
            .AsString(),
        u"erro.log:log:3:16"_s);
    EXPECT_EQ(Valor(u"select FK_ANALISTA from TAREFA_REQUISICAO where FK_TAREFA = %1"_s.arg(id)).AsInteger(),
        kUsuario);
    EXPECT_EQ(Valor(u"select QTDE_REFERENCIA from TAREFA where ID = %1"_s.arg(id)).AsInteger(), 1);
}

TEST_F(TarefaDetalhes, UmaGravacaoQueFalhaNaoDeixaNadaEARepeticaoGrava)
{
    // A rule of the database that this attachment breaks fails the write after the task's row.
    Executar(
        u"alter table TAREFA_ANEXO add constraint CK_TESTE_ANEXO check (ANEXO_TIPO is distinct from 'bad')"_s);
    PreencherDetalhes(u"bad"_s);
    EXPECT_FALSE(Mensagem([&] { FTarefa->SendToDB(); }).isEmpty());
    EXPECT_EQ(Contar(u"TAREFA"_s, u"ID <> %1"_s.arg(FReferida)), 0);
    for (const QString &tabela : { u"TAREFA_ITEM"_s, u"TAREFA_ANEXO"_s, u"TAREFA_REFERENCIADA"_s,
             u"ORCAMENTO_TAREFA"_s, u"TAREFA_REQUISICAO"_s, u"ALERTA"_s })
        EXPECT_EQ(Contar(tabela, u"1 = 1"_s), 0) << tabela.toStdString();
    FAnexos->Editar();
    C(*FAnexos, "ANEXO_TIPO").SetAsString(u"log"_s);
    FAnexos->Gravar();
    FTarefa->SendToDB();
    EXPECT_EQ(Linhas(C(*FTarefa, "ID").AsInteger()), u"1/2/1/1/1/1/1"_s);
    EXPECT_EQ(Alertas().size(), 1);
}

TEST_F(TarefaDetalhes, OsItensQueCadaRegistroCarrega)
{
    const int id = TarefaGravada();
    Executar(
        u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS, FK_USUARIO_SOLICITACAO) values (11, %1, 0, 20)"_s
            .arg(id));
    Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS) values (12, %1, 1)"_s.arg(id));
    Executar(u"insert into TAREFA_ITEM (ID, FK_TAREFA, STATUS) values (13, %1, 2)"_s.arg(id));
    auto tarefa = Novo<TCad_Tarefa>();
    auto *itens = &Detalhe<TCad_TarefaItem>(*tarefa);
    auto *analise = &Detalhe<TCad_TarefaAnaliseItem>(*tarefa);
    tarefa->LoadFromDBChildrens({ id });
    EXPECT_EQ(itens->DtSet()->RecordCount(), 2) << "the rejected item is left out";
    EXPECT_EQ(C(*itens, "LKP_USUARIO_SOLICITACAO").AsString(), u"PEDRO"_s);
    EXPECT_EQ(C(*itens, "STATUS").DisplayText(), u"Aguardando"_s);
    EXPECT_EQ(analise->DtSet()->RecordCount(), 1);
    EXPECT_EQ(C(*analise, "ID").AsInteger(), 11);
}

TEST_F(TarefaDetalhes, UmAnexoDeDezMegasEntraEUmByteAMaisNao)
{
    FAnexos->Incluir();
    FAnexos->NewFile(Arquivo(u"limite.bin"_s, TPN_Anexo::TamanhoMaximo));
    EXPECT_EQ(C(*FAnexos, "ANEXO").AsBytes().size(), 10485760);
    EXPECT_EQ(Mensagem([&] { FAnexos->NewFile(Arquivo(u"grande.zip"_s, TPN_Anexo::TamanhoMaximo + 1)); }),
        u"O Arquivo não pode ser maior que 10mb!"_s);
    EXPECT_EQ(C(*FAnexos, "DESCRICAO").AsString(), u"limite.bin"_s) << "the refused file changed nothing";
    EXPECT_EQ(C(*FAnexos, "ANEXO").AsBytes().size(), 10485760);
    EXPECT_EQ(
        Mensagem([&] { FAnexos->NewFile(FPasta.filePath(u"sumiu.txt"_s)); }), u"Arquivo não encontrado!"_s);
    FAnexos->Cancelar();
    FAnexos->Incluir();
    EXPECT_EQ(Mensagem([&] { FAnexos->Gravar(); }), u"Por favor, selecione o arquivo."_s);
}

TEST_F(TarefaDetalhes, OTipoDoAnexoVemDoNomeDoArquivo)
{
    const std::pair<QString, QString> casos[] = {
        { u"relatorio.final.pdf"_s, u"pdf"_s },
        { u"LEIAME"_s, QString() },
        { u"Dados.2024/LEIAME"_s, QString() },
        { u"Dados.2024/planilha.xlsx"_s, u"xlsx"_s },
        { u"foto.jpeg2000"_s, u"jpeg"_s },
    };
    FAnexos->Incluir();
    for (const auto &[nome, tipo] : casos) {
        SCOPED_TRACE(nome.toStdString());
        FAnexos->NewFile(Arquivo(nome));
        EXPECT_EQ(C(*FAnexos, "ANEXO_TIPO").AsString(), tipo);
        EXPECT_EQ(C(*FAnexos, "DESCRICAO").AsString(), QFileInfo(nome).fileName());
    }
}

TEST_F(TarefaDetalhes, OAnexoDeOutroUsuarioNaoSeAlteraNemSeExclui)
{
    const int id = TarefaGravada();
    // Another user's, one without owner, the logged-in user's.
    const std::pair<const char *, const char *> linhas[] = { { "dele.txt", "23" }, { "sem_dono.txt", "null" },
        { "meu.txt", "3" } };
    int anexo = 0;
    for (const auto &[descricao, dono] : linhas)
        Executar(
            u"insert into TAREFA_ANEXO (ID, FK_TAREFA, ANEXO, DESCRICAO, FK_USUARIO, DATE_TIME, MOMENTO_ORIGEM) "
            "values (%1, %2, 'abc', '%3', %4, '2026-01-01 08:00:00', %5)"_s.arg(++anexo)
                .arg(id)
                .arg(QString::fromLatin1(descricao), QString::fromLatin1(dono))
                .arg(anexo == 3 ? 1 : 0));
    auto tarefa = Novo<TCad_Tarefa>();
    auto *anexos = &Detalhe<TCad_TarefaAnexo>(*tarefa);
    tarefa->LoadFromDBChildrens({ id });
    ASSERT_EQ(anexos->DtSet()->RecordCount(), 3);
    anexos->DtSet()->First();
    EXPECT_EQ(C(*anexos, "LKP_USUARIO").AsString(), u"OTAVIO"_s);
    EXPECT_EQ(C(*anexos, "MOMENTO_ORIGEM").DisplayText(), u"Digitação"_s);
    const QString recusa = u"Não é possivel alterar um registo de outro usuario!"_s;
    for (int linha = 1; linha <= 2; ++linha) {
        SCOPED_TRACE(linha);
        anexos->DtSet()->SetRecNo(linha);
        anexos->Editar();
        C(*anexos, "DESCRICAO").SetAsString(u"renomeado.txt"_s);
        EXPECT_EQ(Mensagem([&] { anexos->Gravar(); }), recusa);
        anexos->Cancelar();
        EXPECT_EQ(Mensagem([&] { anexos->Excluir(); }), recusa);
    }
    anexos->DtSet()->Last();
    anexos->Editar();
    C(*anexos, "DESCRICAO").SetAsString(u"meu2.txt"_s);
    anexos->Gravar();
    tarefa->SendToDB();
    EXPECT_EQ(Valor(u"select list(DESCRICAO || ':' || extract(year from DATE_TIME), ',') from (select * from "
                    "TAREFA_ANEXO order by ID)"_s)
                  .AsString(),
        u"dele.txt:2026,sem_dono.txt:2026,meu2.txt:%1"_s.arg(QDate::currentDate().year()))
        << "one's own attachment is stamped again";
}

TEST_F(TarefaDetalhes, SoUmOrcamentoPagoEUmaTarefaExistenteSeVinculam)
{
    FOrcamento->Incluir();
    C(*FOrcamento, "FK_ORCAMENTO").SetAsInteger(2);
    EXPECT_TRUE(C(*FOrcamento, "FK_ORCAMENTO").IsNull()) << "nothing paid";
    C(*FOrcamento, "FK_ORCAMENTO").SetAsInteger(1);
    EXPECT_EQ(C(*FOrcamento, "LKP_ORCAMENTO").AsString(), u"MODULO PAGO"_s);
    FReferencias->Incluir();
    EXPECT_EQ(C(*FReferencias, "TIPO").DisplayText(), u"Erro"_s);
    C(*FReferencias, "FK_TAREFA_REFERENCIADA").SetAsInteger(99999);
    EXPECT_TRUE(C(*FReferencias, "FK_TAREFA_REFERENCIADA").IsNull());
    C(*FReferencias, "FK_TAREFA_REFERENCIADA").SetAsInteger(FReferida);
    EXPECT_EQ(C(*FReferencias, "LKP_TAREFA_REFERENCIADA").AsString(), u"TAREFA %1"_s.arg(FReferida));
    C(*FReferencias, "TIPO").SetText(u"Divergencia"_s);
    EXPECT_EQ(C(*FReferencias, "TIPO").AsInteger(), 2);
    C(*FReferencias, "TIPO").SetText(u"Outra"_s);
    EXPECT_EQ(C(*FReferencias, "TIPO").AsInteger(), -1);
}

} // namespace
