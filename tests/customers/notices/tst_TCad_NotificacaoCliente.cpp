// The customer notice record and its query on a real database: the checks in their order, the
// picture stored for an image notice and dropped for a link one, what a new notice is given,
// the captions of the coded columns and the filter each search property adds.

#include "NotificacaoTeste.h"

#include "customers/notices/TCad_NotificacaoCliente.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/dataset/TDataSet.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace TestNotificacao;

namespace {

class NotificacaoCliente : public TBaseNotificacao {
protected:
    std::unique_ptr<TCad_NotificacaoCliente> Novo(int pTipo, const QString &pAssunto,
        const QString &pMensagem, const QString &pLink = QString(), const QString &pImagem = QString())
    {
        auto registro = Criar<TCad_NotificacaoCliente>();
        registro->Incluir();
        registro->Campo(u"TIPO"_s)->SetAsInteger(pTipo);
        registro->Campo(u"ASSUNTO"_s)->SetAsString(pAssunto);
        registro->Campo(u"MENSAGEM"_s)->SetAsString(pMensagem);
        if (!pLink.isEmpty())
            registro->Campo(u"LINK"_s)->SetAsString(pLink);
        registro->CaminhoImagem = pImagem;
        return registro;
    }

    // The message of the save's refusal, empty when the notice is written.
    static QString Enviar(TCad_NotificacaoCliente &pRegistro)
    {
        try {
            pRegistro.Gravar();
            pRegistro.SendToDB();
        } catch (const TExceptionValidacao &E) {
            return QString::fromUtf8(E.what());
        }
        return QString();
    }
};

TEST_F(NotificacaoCliente, ChecksComeInTheirOrderAndTheLinkSchemeIsComparedExactly)
{
    struct TCaso {
        const char *Nome;
        int Tipo;
        QString Assunto;
        QString Mensagem;
        QString Link;
        bool ComImagem;
        QString Erro;
    };
    const TCaso casos[] = {
        { "nothing typed", 0, {}, {}, {}, false, u"Preencha o assunto!"_s },
        { "blank subject", 0, u"   "_s, u"texto"_s, {}, false, u"Preencha o assunto!"_s },
        { "blank message", 0, u"AVISO"_s, u" \n "_s, {}, false, u"Preencha a mensagem!"_s },
        { "image without picture", 1, u"AVISO"_s, u"texto"_s, {}, false, u"Preencha a imagem!"_s },
        { "link without address", 2, u"AVISO"_s, u"texto"_s, u"  "_s, false, u"Preencha o link!"_s },
        { "another scheme", 2, u"AVISO"_s, u"texto"_s, u"ftp://norvia.com.br"_s, false,
            u"Insira um link válido!"_s },
        { "an upper-case scheme", 2, u"AVISO"_s, u"texto"_s, u"HTTPS://norvia.com.br"_s, false,
            u"Insira um link válido!"_s },
        { "www", 2, u"AVISO"_s, u"texto"_s, u"www.norvia.com.br"_s, false, {} },
        { "http", 2, u"AVISO"_s, u"texto"_s, u"http://norvia.com.br"_s, false, {} },
        { "https", 2, u"AVISO"_s, u"texto"_s, u"https://norvia.com.br"_s, false, {} },
        { "image", 1, u"AVISO"_s, u"texto"_s, {}, true, {} },
        { "text", 0, u"AVISO"_s, u"texto"_s, {}, false, {} },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const int antes = Contar(u"select count(*) from SYS_NOTIFICACAO_CLIENTE"_s);
        auto registro
            = Novo(caso.Tipo, caso.Assunto, caso.Mensagem, caso.Link, caso.ComImagem ? FImagem : QString());
        EXPECT_EQ(Enviar(*registro), caso.Erro);
        EXPECT_EQ(
            Contar(u"select count(*) from SYS_NOTIFICACAO_CLIENTE"_s), antes + (caso.Erro.isEmpty() ? 1 : 0));
    }
}

TEST_F(NotificacaoCliente, ImageNoticeStoresThePictureAndNoLinkAndALinkNoticeNoPicture)
{
    auto imagem = Novo(1, u"NOVIDADE"_s, u"veja"_s, u"www.sobra.com"_s, FImagem);
    ASSERT_EQ(Enviar(*imagem), QString());
    const int idImagem = imagem->Campo(u"ID"_s)->AsInteger();
    EXPECT_GT(
        Contar(u"select octet_length(IMAGEM) from SYS_NOTIFICACAO_CLIENTE where ID = %1"_s.arg(idImagem)),
        100);
    EXPECT_EQ(Contar(u"select count(*) from SYS_NOTIFICACAO_CLIENTE where ID = %1 and LINK is null"_s.arg(
                  idImagem)),
        1);

    auto link = Novo(2, u"NOVIDADE"_s, u"veja"_s, u"https://norvia.com.br"_s, FImagem);
    ASSERT_EQ(Enviar(*link), QString());
    EXPECT_TRUE(link->CaminhoImagem.isEmpty());
    EXPECT_EQ(Contar(u"select count(*) from SYS_NOTIFICACAO_CLIENTE where ID = %1 and IMAGEM is null and "
                     "LINK = 'https://norvia.com.br'"_s.arg(link->Campo(u"ID"_s)->AsInteger())),
        1);

    // A text notice keeps the link it was given.
    auto texto = Novo(0, u"NOVIDADE"_s, u"veja"_s, u"www.fica.com"_s);
    ASSERT_EQ(Enviar(*texto), QString());
    EXPECT_EQ(Contar(u"select count(*) from SYS_NOTIFICACAO_CLIENTE where LINK = 'www.fica.com'"_s), 1);
}

TEST_F(NotificacaoCliente, NewNoticeIsGivenItsAuthorTimeAndAnUpperCaseUuidWithBraces)
{
    auto registro = Novo(0, u"AVISO"_s, u"texto"_s);
    EXPECT_EQ(registro->Campo(u"FK_USUARIO"_s)->AsInteger(), 8);
    EXPECT_FALSE(registro->Campo(u"DATA_HORA"_s)->IsNull());
    const QString uuid = registro->Campo(u"UUID"_s)->AsString();
    EXPECT_TRUE(QRegularExpression(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s)
                    .match(uuid)
                    .hasMatch())
        << uuid.toStdString();
    // The record base starts a new row's numeric columns at 0: a text notice to every product
    // line until chosen otherwise. Captions in, values stored; an empty column shows nothing.
    TField &sistema = *registro->Campo(u"SISTEMA"_s);
    EXPECT_EQ(sistema.DisplayText(), u"Todos"_s);
    EXPECT_EQ(registro->Campo(u"TIPO"_s)->DisplayText(), u"Texto"_s);
    sistema.Clear();
    EXPECT_EQ(sistema.DisplayText(), QString());
    sistema.SetText(u"Norvia Ponto"_s);
    EXPECT_EQ(sistema.AsInteger(), 3);
    EXPECT_EQ(sistema.DisplayText(), u"Norvia Ponto"_s);
    registro->Campo(u"TIPO"_s)->SetText(u"Link"_s);
    EXPECT_EQ(registro->Campo(u"TIPO"_s)->AsInteger(), 2);
    EXPECT_EQ(TCad_NotificacaoCliente::Estados().size(), 28);
    EXPECT_EQ(TCad_NotificacaoCliente::Estados().value(8), u"EX"_s);
}

TEST_F(NotificacaoCliente, QueryFilterGivesTheCodeAloneOrTheAddressThenTheRest)
{
    struct TCaso {
        const char *Nome;
        std::function<void(TCns_NotificacaoCliente &)> Ajuste;
        QString Filtro;
    };
    const TCaso casos[] = {
        { "code alone",
            [](TCns_NotificacaoCliente &c) {
                c.Codigo = 4;
                c.Cadastro = 20;
                c.Tipo = 1;
                c.Assunto = u"X"_s;
            },
            u"(SNC.ID = 4)"_s },
        { "customer over group and state",
            [](TCns_NotificacaoCliente &c) {
                c.Cadastro = 20;
                c.CadastroGrupo = 5;
                c.UF = u"SP"_s;
                c.Sistema = 3;
            },
            u"(SNC.FK_CADASTRO = 20) and (SNC.SISTEMA = 3)"_s },
        { "group and state",
            [](TCns_NotificacaoCliente &c) {
                c.CadastroGrupo = 5;
                c.UF = u"SP"_s;
                c.Tipo = 0;
            },
            u"(SNC.FK_CADASTRO_GRUPO = 5) and (SNC.UF = :UF) and (SNC.TIPO = 0)"_s },
        { "subject", [](TCns_NotificacaoCliente &c) { c.Assunto = u"AVI"_s; },
            u"(SNC.ASSUNTO like :ASSUNTO)"_s },
        { "nothing", [](TCns_NotificacaoCliente &) {}, QString() },
    };
    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Nome);
        std::unique_ptr<TCns_NotificacaoCliente> consulta(
            TBasePesquisa::Create<TCns_NotificacaoCliente>(nullptr));
        caso.Ajuste(*consulta);
        EXPECT_EQ(consulta->RetornaFiltro(), caso.Filtro);
    }
}

TEST_F(NotificacaoCliente, QueryFindsByStateAndSubjectAndClearsItsFilterAfterOpening)
{
    for (const char *sql :
        { "insert into SYS_NOTIFICACAO_CLIENTE (ID, TIPO, SISTEMA, UF, ASSUNTO, MENSAGEM) values "
          "(1, 0, 0, 'SP', 'AVISO GERAL', 'a')",
            "insert into SYS_NOTIFICACAO_CLIENTE (ID, TIPO, SISTEMA, UF, ASSUNTO, MENSAGEM) values "
            "(2, 1, 3, 'PR', 'PONTO NOVO', 'b')",
            "insert into SYS_NOTIFICACAO_CLIENTE (ID, TIPO, SISTEMA, FK_CADASTRO, ASSUNTO, MENSAGEM) values "
            "(3, 2, 6, 20, 'O''BRIEN', 'c')" })
        Executar({ sql });
    std::unique_ptr<TCns_NotificacaoCliente> consulta(
        TBasePesquisa::Create<TCns_NotificacaoCliente>(nullptr));
    const auto ids = [&consulta] {
        consulta->Abrir();
        QList<int> lista;
        for (TDataSet *d = consulta->DtSet(); !d->Eof(); d->Next())
            lista << d->FieldByName(u"ID"_s).AsInteger();
        std::sort(lista.begin(), lista.end());
        return lista;
    };
    consulta->UF = u"PR"_s;
    EXPECT_EQ(ids(), QList<int> { 2 });
    consulta->DtSet()->First();
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"SISTEMA"_s).DisplayText(), u"Norvia Ponto"_s);
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"TIPO"_s).DisplayText(), u"Imagem"_s);
    EXPECT_TRUE(consulta->UF.isEmpty());
    consulta->Assunto = u"O'B"_s;
    EXPECT_EQ(ids(), QList<int> { 3 });
    EXPECT_EQ(ids(), (QList<int> { 1, 2, 3 }));
}

} // namespace
