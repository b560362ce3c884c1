#include "customers/TCad_Autorizacao.h"

#include "core/TDadosGerais.h"
#include "core/TExceptions.h"
#include "customers/TLegendaCodigo.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TBaseDadosPadrao.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_Anexo.h"
#include "data/dataset/TDataSet.h"

using namespace Qt::StringLiterals;

const QStringList &TCad_Autorizacao::TextosOperacao()
{
    static const QStringList textos { u"Fiscal"_s, u"Alteração em Lote"_s, u"Outros"_s };
    return textos;
}

void TCad_Autorizacao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.TableName = u"CADASTRO_AUTORIZACAO"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_AUTORIZACAO"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.FieldKeyMaster = u"ID"_s;
    FDefTabela.FieldKeyDetail = u"FK_CADASTRO"_s;
    FDefTabela.SQL_Select = u"SELECT CA.*, Usu.NOME LKP_USUARIO\n"
                            "FROM CADASTRO_AUTORIZACAO CA\n"
                            "JOIN CADASTRO Cad ON Cad.ID = CA.FK_CADASTRO\n"
                            "LEFT JOIN SYS_USUARIO Usu ON Usu.ID = CA.FK_USUARIO\n"
                            "WHERE CA.FK_CADASTRO = :FK_CADASTRO\n"
                            "ORDER BY CA.DATA_HORA DESC, CA.ID DESC"_s;
    FDefTabela.AddLookup(u"SYS_USUARIO"_s, u"ID"_s, u"NOME"_s, u"FK_USUARIO"_s, u"LKP_USUARIO"_s, ftString,
        50, {}, false, TTipoLookup::TpLk_Generico);
}

void TCad_Autorizacao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->OnNewRecord = [this](TDataSet *pDataSet) { DataSetNewRecord(pDataSet); };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
    TField &operacao = *Campo(u"OPERACAO"_s);
    operacao.OnGetText
        = [this](TField *Sender, QString &pText, bool pDisplay) { CampoGetTexto(Sender, pText, pDisplay); };
    operacao.OnSetText = [this](TField *Sender, const QString &pText) { CampoSetTexto(Sender, pText); };
}

void TCad_Autorizacao::CampoGetTexto(TField *Sender, QString &pText, bool)
{
    pText = LegendaCodigo(TextosOperacao(), *Sender);
}

// The screens offer only the three captions; any other text stores nothing.
void TCad_Autorizacao::CampoSetTexto(TField *Sender, const QString &pText)
{
    if (Sender->IsNull() && pText.isEmpty())
        return;
    const qsizetype posicao = TextosOperacao().indexOf(pText);
    if (posicao < 0)
        Sender->Clear();
    else
        Sender->SetAsInteger(int(posicao));
}

void TCad_Autorizacao::DataSetNewRecord(TDataSet *)
{
    Campo(u"FK_USUARIO"_s)->SetAsInteger(TDadosGerais::getInstance().UsuarioAtual().ID);
    Campo(u"DATA_HORA"_s)->SetAsDateTime(TBaseDadosPadrao::BD()->GetDateTime());
}

void TCad_Autorizacao::DataSetBeforePost(TDataSet *)
{
    if (FDtSet->Status() != DtSetSt_Browsing
        || TRegStatus(FDtSet->FieldByName(TDtSetTemp::RegSt).AsInteger()) == RegSt_Deleting)
        return;
    if (Campo(u"OPERACAO"_s)->IsNull())
        throw TExceptionValidacao(u"Por favor insira uma Operação."_s);
    if (Campo(u"SERVICO_REALIZADO"_s)->IsNull())
        throw TExceptionValidacao(u"Por favor insira um Serviço."_s);
}

void TCad_Autorizacao::NewFile(const QString &pFileName)
{
    const QString nome = TPN_Anexo::NewFile(pFileName, *Campo(u"ARQUIVO"_s));
    Campo(u"ARQUIVO_DESCRICAO"_s)->SetAsString(nome.left(1000));
    Campo(u"ARQUIVO_TIPO"_s)->SetAsString(TPN_Anexo::ExtensaoDoNome(nome));
}
