#include "development/requests/TRequisicaoTextos.h"

#include "data/dataset/TField.h"

using namespace Qt::StringLiterals;

namespace TRequisicaoTextos {

const QStringList &Tipos()
{
    static const QStringList textos { u"Genérico"_s, u"Específico"_s };
    return textos;
}

const QStringList &TesteStatus()
{
    static const QStringList textos { u"Iniciado"_s, u"Sucesso"_s, u"Erro"_s, u"Erro Contestado"_s,
        u"Teste Iniciado"_s };
    return textos;
}

const QStringList &ErroTipos()
{
    static const QStringList textos { u"Sem Erro"_s, u"Erro nos Dados da Requisição - Dados Erro"_s,
        u"Erro na Função Desenvolvida -  Func Erro"_s,
        u"Erro novo não especificado nos requisitos - Novo Erro"_s,
        u"Erro de verificação de checklist - Check List"_s,
        u"Desenvolvimento não satisfaz requisitos - Req. Insatis."_s, u"Alteração nos requisitos."_s,
        u"Descrição Insuficiente"_s };
    return textos;
}

const QStringList &AnaliseStatus()
{
    static const QStringList textos { u"Aguardando Análise"_s, u"Análise Aprovada"_s, u"Sem Testes"_s };
    return textos;
}

const QStringList &AnaliseStatusTeste()
{
    static const QStringList textos { u"Aguardando Teste"_s, u"Teste Iniciado"_s, u"Erro no Teste"_s,
        u"Reavaliado apos Teste"_s, u"Teste Finalizado"_s, u"Erro Contestado"_s, u"Análise Recusada"_s };
    return textos;
}

namespace {

QString TextoNaPosicao(const QStringList &pTextos, int pPosicao)
{
    return pPosicao >= 0 && pPosicao < pTextos.size() ? pTextos[pPosicao] : QString();
}

} // namespace

void LigarSimNao(TField &pCampo)
{
    pCampo.OnGetText = [](TField *Sender, QString &pText, bool) {
        const QString valor = Sender->IsNull() ? QString() : Sender->AsString();
        pText = valor == u"S"_s ? u"Sim"_s : valor == u"N"_s ? u"Não"_s : QString();
    };
    pCampo.OnSetText = [](TField *Sender, const QString &pText) {
        if (pText.isEmpty())
            Sender->Clear();
        else if (pText == u"Sim"_s)
            Sender->SetAsString(u"S"_s);
        else if (pText == u"Não"_s)
            Sender->SetAsString(u"N"_s);
    };
}

void LigarErroTipo(TField &pCampo, bool pEditavel)
{
    pCampo.OnGetText = [](TField *Sender, QString &pText, bool) {
        pText = Sender->IsNull() ? QString() : TextoNaPosicao(ErroTipos(), Sender->AsInteger() + 1);
    };
    if (!pEditavel)
        return;
    pCampo.OnSetText = [](TField *Sender, const QString &pText) {
        if (pText.isEmpty()) {
            Sender->Clear();
            return;
        }
        const qsizetype posicao = ErroTipos().indexOf(pText);
        if (posicao >= 0)
            Sender->SetAsInteger(int(posicao) - 1);
    };
}

void LigarAnalise(TField &pCampo, const QStringList &pTextos)
{
    pCampo.OnGetText = [&pTextos](TField *Sender, QString &pText, bool) {
        pText = TextoNaPosicao(pTextos, Sender->IsNull() ? 0 : Sender->AsInteger());
    };
    pCampo.OnSetText = [&pTextos](TField *Sender, const QString &pText) {
        const qsizetype posicao = pTextos.indexOf(pText);
        if (posicao >= 0)
            Sender->SetAsInteger(int(posicao));
    };
}

} // namespace TRequisicaoTextos
