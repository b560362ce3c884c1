// The ticket's details on an embedded database: a new interval hands the ticket to the
// technician who starts it, intervals load newest first and are listed without a chosen one,
// attachments take their name and type from the file, the 10 MB limit, and only the user who
// attached a file may change or remove it.

#include "NovoSuporteTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "support/tickets/TCad_NovoSuporteAtendimento.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class DetalhesNovoSuporte : public TNovoSuporteTeste {
protected:
    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        ASSERT_TRUE(FPasta.isValid());
    }

    QString Arquivo(const QString &pNome, qint64 pTamanho)
    {
        const QString caminho = FPasta.filePath(pNome);
        QDir().mkpath(QFileInfo(caminho).path());
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray(pTamanho, 'x'));
        return caminho;
    }

    QTemporaryDir FPasta;
};

TEST_F(DetalhesNovoSuporte, ANewIntervalHandsTheTicketToTheTechnicianWhoStartsIt)
{
    const int id = Gravado(1, kEva);
    Executar(
        u"update NEW_SUPORTE set GRAU = 1, FK_CADASTRO_DEPARTAMENTO = 20, FK_TECNICO = 201 where ID = %1"_s
            .arg(id));
    Logar(kAna);
    auto ticket = Novo();
    auto *intervalos = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    ticket->Editar();
    intervalos->Incluir();
    EXPECT_EQ(intervalos->Campo(u"FK_TECNICO"_s)->AsInteger(), 101);
    EXPECT_EQ(intervalos->Campo(u"GRAU"_s)->DisplayText(), u"Grau 3"_s);
    EXPECT_EQ(intervalos->Campo(u"FK_USUARIO_DIGITACAO"_s)->AsInteger(), kAna);
    EXPECT_EQ(intervalos->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->AsInteger(), 10);
    EXPECT_FALSE(intervalos->Campo(u"DATA_INICIAL"_s)->IsNull());
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 3);
    EXPECT_EQ(ticket->Campo(u"FK_CADASTRO_DEPARTAMENTO"_s)->AsInteger(), 10);
    EXPECT_EQ(ticket->Campo(u"FK_USUARIO_DIGITACAO"_s)->AsInteger(), kAna);
    EXPECT_EQ(ticket->Campo(u"FK_TECNICO"_s)->AsInteger(), 101);
    ticket->Gravar();
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select A.FK_TECNICO || '/' || A.GRAU || '/' || A.CACHE_TECNICOS from NEW_SUPORTE A "
                    "join NEW_SUPORTE_ATENDIMENTO I on I.FK_NEW_SUPORTE = A.ID where A.ID = %1"_s.arg(id))
                  .AsString(),
        u"101/3/|101|"_s);
}

TEST_F(DetalhesNovoSuporte, AnIntervalOfANonTechnicianGetsGradeOne)
{
    const int id = Gravado(1, kEva);
    Logar(kDiego);
    auto ticket = Novo();
    auto *intervalos = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    ticket->Editar();
    intervalos->Incluir();
    EXPECT_TRUE(intervalos->Campo(u"FK_TECNICO"_s)->IsNull());
    EXPECT_EQ(intervalos->Campo(u"GRAU"_s)->AsInteger(), 1);
    EXPECT_EQ(ticket->Campo(u"GRAU"_s)->AsInteger(), 3) << "no grade of his own: the ticket keeps its grade";
    EXPECT_TRUE(ticket->Campo(u"FK_TECNICO"_s)->IsNull());
    intervalos->Campo(u"GRAU"_s)->SetText(u"Grau 9"_s);
    EXPECT_EQ(intervalos->Campo(u"GRAU"_s)->AsInteger(), -1);
    intervalos->Campo(u"GRAU"_s)->SetText(QString());
    EXPECT_TRUE(intervalos->Campo(u"GRAU"_s)->IsNull());
}

TEST_F(DetalhesNovoSuporte, IntervalsComeNewestFirstAndTheQueryLeavesOneOut)
{
    const int id = Gravado(2, kAna);
    const int outro = Gravado(2, kAna);
    const char *inicios[] = { "2026-03-02 08:00:00", "2026-03-02 14:00:00", "2026-03-02 10:00:00" };
    for (int i = 0; i < 3; ++i)
        Executar(u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, GRAU, DATA_INICIAL) "
                 "values (%1, %2, 103, 2, '%3')"_s.arg(i + 1)
                     .arg(id)
                     .arg(QString::fromLatin1(inicios[i])));
    Executar(u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, FK_TECNICO, DATA_INICIAL) "
             "values (4, %1, 103, '2026-03-03 08:00:00')"_s.arg(outro));
    Executar(u"insert into NEW_SUPORTE_ATENDIMENTO (ID, FK_NEW_SUPORTE, DATA_INICIAL) "
             "values (5, %1, '2026-03-04 08:00:00')"_s.arg(id));

    auto ticket = Novo();
    auto *intervalos = TBaseSistema::Create<TCad_NovoSuporteAtendimento>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    QList<int> carregados;
    TDataSet &linhas = *intervalos->DtSet();
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        carregados << linhas.FieldByName(u"ID"_s).AsInteger();
    EXPECT_EQ(carregados, (QList<int> { 2, 3, 1 })) << "an interval without a technician does not load";
    EXPECT_EQ(ticket->Campo(u"QTDE_ATENDIMENTO"_s)->AsInteger(), 4);

    auto consulta = std::unique_ptr<TCns_NovoSuporteAtendimento>(
        TBasePesquisa::Create<TCns_NovoSuporteAtendimento>(nullptr));
    struct TCaso {
        int Suporte;
        int Dif;
        QList<int> Esperados;
    };
    const TCaso casos[] = { { id, 0, { 2, 3, 1 } }, { id, 2, { 3, 1 } }, { 0, 0, { 4, 2, 3, 1 } } };
    for (const TCaso &caso : casos) {
        consulta->SuporteID = caso.Suporte;
        consulta->AtendimentoDif = caso.Dif;
        consulta->Abrir();
        QList<int> achados;
        TDataSet &lista = *consulta->DtSet();
        for (lista.First(); !lista.Eof(); lista.Next())
            achados << lista.FieldByName(u"ID"_s).AsInteger();
        EXPECT_EQ(achados, caso.Esperados) << caso.Suporte << "/" << caso.Dif;
        lista.First();
        EXPECT_EQ(lista.FieldByName(u"LKP_TECNICO"_s).AsString(), u"CARLA"_s);
        consulta->Fechar(true);
    }
    consulta->SuporteID = outro;
    consulta->Abrir();
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"GRAU"_s).DisplayText(), QString());
    consulta->Fechar(true);
    consulta->SuporteID = id;
    consulta->Abrir();
    EXPECT_EQ(consulta->DtSet()->FieldByName(u"GRAU"_s).DisplayText(), u"Grau 2"_s);
    consulta->LimpaFiltro();
    EXPECT_EQ(consulta->SuporteID + consulta->AtendimentoDif, 0);
}

TEST_F(DetalhesNovoSuporte, AnAttachmentTakesItsNameAndTypeFromTheFileAndIsSavedWithTheTicket)
{
    const int id = Gravado(1, kAna);
    Logar(kAna);
    auto ticket = Novo();
    auto *anexos = TBaseSistema::Create<TCad_NovoSuporteAnexo>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    struct TCaso {
        const char *Caminho;
        const char *Descricao;
        const char *Tipo;
    };
    const TCaso casos[] = {
        { "Docs/Relatorio.final.pdf", "Relatorio.final.pdf", "pdf" },
        { "Pasta.old/foto.png", "foto.png", "png" },
        { "Anexo_Copia_10.15.30.jpg", "Anexo_Copia_10.15.30.jpg", "jpg" },
        { "LEIAME", "LEIAME", "" },
        { "planilha.xlsxm", "planilha.xlsxm", "xlsx" },
        { "C:\\Docs\\nota.txt", "nota.txt", "txt" },
    };
    for (const TCaso &caso : casos) {
        anexos->Incluir();
        anexos->NewFile(Arquivo(QString::fromLatin1(caso.Caminho), 3));
        EXPECT_EQ(anexos->Campo(u"DESCRICAO"_s)->AsString(), QString::fromLatin1(caso.Descricao))
            << caso.Caminho;
        EXPECT_EQ(anexos->Campo(u"ANEXO_TIPO"_s)->AsString(), QString::fromLatin1(caso.Tipo)) << caso.Caminho;
        anexos->Gravar();
    }
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select count(*) || '/' || min(FK_USUARIO) || '/' || sum(octet_length(ANEXO)) from "
                    "NEW_SUPORTE_ANEXO where FK_NEW_SUPORTE = %1 and DATE_TIME is not null"_s.arg(id))
                  .AsString(),
        u"6/6/18"_s);
}

TEST_F(DetalhesNovoSuporte, TenMegabytesAreAcceptedOneByteMoreIsNotAndAFileIsRequired)
{
    auto ticket = Novo();
    auto *anexos = TBaseSistema::Create<TCad_NovoSuporteAnexo>(ticket.get());
    ticket->Incluir();
    anexos->Incluir();
    EXPECT_EQ(
        Mensagem([&] { anexos->NewFile(FPasta.filePath(u"nada.pdf"_s)); }), u"Arquivo não encontrado!"_s);
    EXPECT_EQ(Mensagem([&] { anexos->Gravar(); }), u"Por favor, selecione o arquivo."_s);
    EXPECT_EQ(Mensagem([&] { anexos->NewFile(Arquivo(u"grande.pdf"_s, 10485761)); }),
        u"O Arquivo não pode ser maior que 10mb!"_s);
    EXPECT_TRUE(anexos->Campo(u"ANEXO"_s)->IsNull());
    EXPECT_EQ(Mensagem([&] { anexos->NewFile(Arquivo(u"limite.pdf"_s, 10485760)); }), QString());
    EXPECT_EQ(anexos->Campo(u"ANEXO"_s)->AsBytes().size(), 10485760);
    anexos->Gravar();
}

// A row without owner (written by another program, or before owners were kept) is nobody's:
// refused like a colleague's.
TEST_F(DetalhesNovoSuporte, OnlyTheUserWhoAttachedAFileMayChangeOrRemoveIt)
{
    const int id = Gravado(1, kAna);
    for (const auto &[anexo, dono, nome] : std::initializer_list<std::tuple<int, QString, QString>> {
             { 1, QString::number(kAna), u"de_ana.txt"_s }, { 2, QString::number(kCarla), u"de_carla.txt"_s },
             { 3, u"null"_s, u"sem_dono.txt"_s } })
        Executar(u"insert into NEW_SUPORTE_ANEXO (ID, FK_NEW_SUPORTE, FK_USUARIO, ANEXO, DESCRICAO) values "
                 "(%1, %2, %3, x'01', '%4')"_s.arg(anexo)
                     .arg(id)
                     .arg(dono, nome));
    Logar(kCarla);
    auto ticket = Novo();
    auto *anexos = TBaseSistema::Create<TCad_NovoSuporteAnexo>(ticket.get());
    ticket->LoadFromDBChildrens({ Variant(id) });
    ticket->Editar();
    const QString recusa = u"Não é possivel alterar um registo de outro usuario!"_s;
    for (const int alheio : { 1, 3 }) {
        SCOPED_TRACE(alheio);
        ASSERT_TRUE(anexos->DtSet()->Locate(u"ID"_s, Variant(alheio)));
        EXPECT_EQ(Mensagem([&] { anexos->Excluir(); }), recusa);
        anexos->Editar();
        anexos->Campo(u"DESCRICAO"_s)->SetAsString(u"meu.txt"_s);
        EXPECT_EQ(Mensagem([&] { anexos->Gravar(); }), recusa);
        anexos->Cancelar();
    }
    ASSERT_TRUE(anexos->DtSet()->Locate(u"ID"_s, Variant(2)));
    EXPECT_EQ(Mensagem([&] { anexos->Excluir(); }), QString());
    ticket->Gravar();
    ticket->SendToDB();
    EXPECT_EQ(Valor(u"select list(DESCRICAO) from (select DESCRICAO from NEW_SUPORTE_ANEXO order by ID)"_s)
                  .AsString(),
        u"de_ana.txt,sem_dono.txt"_s);
}

} // namespace
