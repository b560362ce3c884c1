#include "development/admin/TCad_CadastroFTP.h"

#include "core/TExceptions.h"
#include "core/TSegredoCifrado.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TPN_DataBase.h"
#include "data/dataset/TField.h"
#include "development/tasks/TTarefaCampos.h"
#include "development/versions/TCamposVersao.h"
#include "support/setup/TFiltrosSuporte.h"

using namespace Qt::StringLiterals;

namespace {

const QString kChaveSenha = u"FTP_SENHA_CHAVE"_s;
const QString kChaveSenhaPadrao = u"Caldrix.FTP.Servidores.Chave-AES256.2026"_s;

} // namespace

namespace TSenhaFTP {

QString Cifrar(const QString &pSenha)
{
    return TSegredoCifrado::Cifrar(pSenha, kChaveSenha, kChaveSenhaPadrao);
}

QString Decifrar(const QString &pGravada)
{
    return TSegredoCifrado::Decifrar(pGravada, kChaveSenha, kChaveSenhaPadrao);
}

int TamanhoMaximo(int pColuna)
{
    int tamanho = pColuna;
    while (tamanho > 0 && Cifrar(QString(tamanho, u'a')).size() > pColuna)
        --tamanho;
    return tamanho;
}

} // namespace TSenhaFTP

void TCad_CadastroFTP::CreateBefore()
{
    TBaseSistema::CreateBefore();
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FDefTabela.TableName = u"CADASTRO_FTP"_s;
    FDefTabela.Generator = u"GEN_CADASTRO_FTP"_s;
    FDefTabela.GeneratorField = u"ID"_s;
    FDefTabela.SQL_Select = u"select F.* from CADASTRO_FTP F where F.ID = :ID"_s;
}

void TCad_CadastroFTP::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The form shows and takes the password as typed; the row holds it enciphered.
    TField &senha = *Campo(u"SENHA"_s);
    senha.OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : TSenhaFTP::Decifrar(Sender->AsString());
    };
    // A cipher cut to the column would never decipher: a password too long for it is refused.
    senha.OnSetText = [](TField *Sender, const QString &Text) {
        if (Text.isEmpty()) {
            Sender->Clear();
            return;
        }
        const QString cifrada = TSenhaFTP::Cifrar(Text);
        if (Sender->Size() > 0 && cifrada.size() > Sender->Size())
            throw TExceptionValidacao(
                u"A senha pode ter no máximo %1 caracteres."_s.arg(TSenhaFTP::TamanhoMaximo(Sender->Size())));
        Sender->SetAsString(cifrada);
    };
    FDtSet->OnNewRecord = [this](TDataSet *) {
        if (TTarefaCampos::EmEstadoNormal(*FDtSet))
            Campo(u"PORTA"_s)->SetAsInteger(21);
    };
    FDtSet->BeforePost = [this](TDataSet *pDataSet) { DataSetBeforePost(pDataSet); };
}

void TCad_CadastroFTP::DataSetBeforePost(TDataSet *)
{
    if (!TTarefaCampos::EmEstadoNormal(*FDtSet) || TCamposVersao::Excluindo(*FDtSet))
        return;
    TCamposVersao::Exigir(*Campo(u"DESCRICAO"_s), u"Informe a descrição do FTP!"_s);
    TCamposVersao::Exigir(*Campo(u"LINK_DESTINO"_s), u"Informe o link de destino do FTP!"_s);
    TField &porta = *Campo(u"PORTA"_s);
    if (porta.IsNull() || porta.AsInteger() <= 0 || porta.AsInteger() > 65535) {
        TPN_DataBase::FocarCampo(porta);
        throw TExceptionValidacao(u"Informe uma porta entre 1 e 65535!"_s);
    }
}

QString TCns_CadastroFTP::RetornaSQL()
{
    // The password stays out of the list.
    return TFiltrosSuporte::Montar(
        u"select F.ID, F.DESCRICAO, F.LINK_DESTINO, F.PORTA, F.USUARIO from CADASTRO_FTP F"_s,
        RetornaFiltro(), u"F.DESCRICAO"_s);
}

QString TCns_CadastroFTP::RetornaFiltro()
{
    QString filtro;
    TTarefaCampos::FiltrarIgual(filtro, u"F.ID"_s, ID);
    TFiltrosSuporte::FiltrarDescricao(filtro, u"F.DESCRICAO"_s, Descricao);
    return filtro;
}

void TCns_CadastroFTP::LimpaFiltro()
{
    ID = 0;
    Descricao.clear();
}

void TCns_CadastroFTP::AtribuirParametros(TAbsQuery &pQuery)
{
    TFiltrosSuporte::AtribuirDescricao(pQuery, Descricao);
}
